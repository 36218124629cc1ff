#pragma once

#include <string>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

// The about window: the product's name and a link to the maker's web page.
class about : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "about";
    // The setting that holds the maker's web page, installed empty.
    static constexpr const char* kWebAddressFile = "\\ResourceFiles\\WebAddress.txt";
    static constexpr const char* kWords = "Visit us online at";

    explicit about(Services& services);

    void Form_Load() override;
    void Label3_Click();
    void ExitButton_Click();

    // The maker's web page as read at the load; empty while none is set.
    std::string webAddress;

    Label* Label3;
    Image* Image1;
    Image* ExitButton;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
};

}  // namespace vuvudi
