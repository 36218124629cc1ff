#pragma once

#include <QImage>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

// Asks before a saved pattern is deleted; the name it shows is the one Yes deletes.
class DeletePatternConfirm : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "DeletePatternConfirm";
    static constexpr const char* kCaption = "Are You Sure You Want To Delete?";
    explicit DeletePatternConfirm(Services& services);

    Label* GamePatternLBL;
    Image* YesButton;
    Image* NoButton;

    void Form_Load() override;
    void YesButton_Click();
    void NoButton_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
};

}  // namespace vuvudi
