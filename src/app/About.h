#pragma once

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

// The about window: the product's name and a link to the maker's web page.
class about : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "about";
    // The maker's web page.
    static constexpr const char* kWebAddress = "https://www.zelpozavarvuvudi.com";

    explicit about(Services& services);

    void Form_Load() override;
    void Label3_Click();
    void ExitButton_Click();

    Label* Label3;
    Image* Image1;
    Image* ExitButton;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
};

}  // namespace vuvudi
