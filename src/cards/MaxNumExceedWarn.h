#pragma once

#include <QImage>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

// Shown when the generated-cards folder is full: OK deletes all generated cards.
class MaxNumExceedWarn : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "MaxNumExceedWarn";
    explicit MaxNumExceedWarn(Services& services);

    void Form_Load() override;
    void OKButton_Click();

    Image* OKButton;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
};

}  // namespace vuvudi
