#pragma once

#include <QImage>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

// Asks before all generated cards and the register are deleted.
class DeleteGenCardWarning : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "DeleteGenCardWarning";
    explicit DeleteGenCardWarning(Services& services);

    void Form_Load() override;
    void YesButton_Click();
    void NoButton_Click();

    Image* YesButton;
    Image* NoButton;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
};

}  // namespace vuvudi
