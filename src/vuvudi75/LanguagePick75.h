#pragma once

#include <QImage>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

// The language the 75-number board speaks its numbers in: English, French or Spanish.
// It keeps no state of its own: it reads and writes the board's language code.
class LanguagePick75 : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "LanguagePick75";
    explicit LanguagePick75(Services& services);

    void Form_Load() override;
    void CheckLanguage();
    void LanguageSymbolEN_Click() { choose("EN"); }
    void LanguageSymbolFR_Click() { choose("FR"); }
    void LanguageSymbolSP_Click() { choose("SP"); }
    void ExitButton_Click();

    Image* LanguageSymbolEN;
    Image* LanguageSymbolFR;
    Image* LanguageSymbolSP;
    Image* LanguagePickedBanner;
    Image* ExitButton;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void choose(const QString& code);
    QImage background_;
};

}  // namespace vuvudi
