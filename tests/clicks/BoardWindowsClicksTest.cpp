// Real clicks on the small windows the 75-number board opens: the called numbers in
// order, the language picker and the two wild-number windows.
#include <gtest/gtest.h>

#include "clicks/ClickScenes.h"
#include "restrictions/ShowWildNumbers.h"
#include "restrictions/WildNumberZavarInfo.h"
#include "vuvudi75/CalledNumberORDER.h"
#include "vuvudi75/LanguagePick75.h"

namespace vuvudi {
namespace {

using test::closes;

// The called-numbers window has a single control, which must close it.
TEST(CalledNumberORDERClicks, EveryControlDoesItsCommand) {
    using Scene = test::OverBoard75<CalledNumberORDER>;
    test::clickEveryControl<Scene>({
        {"GoBackButton", &CalledNumberORDER::GoBackButton, closes<CalledNumberORDER>()},
    });
}

TEST(LanguagePick75Clicks, EveryControlDoesItsCommand) {
    using Scene = test::OverBoard75<LanguagePick75>;
    // Each language row checks the board's language code. Both layouts' symbols must show the same
    // picture, and the symbol's path must contain the code.
    const auto speaks = [](const char* code) {
        return [code](Scene& s) {
            EXPECT_EQ(s.board.LanguageTXT, code);
            EXPECT_EQ(s.board.LanguageSymbol->picturePath(), s.board.LanguageSymbolBIGNUMBER->picturePath());
            EXPECT_TRUE(s.board.LanguageSymbol->picturePath().contains(code));
        };
    };
    // The EN row first picks Spanish, so its click is seen replacing another language.
    test::clickEveryControl<Scene>({
        {"LanguageSymbolEN", &LanguagePick75::LanguageSymbolEN, speaks("EN"),
         [](Scene& s) { s.w.LanguageSymbolSP_Click(); }},
        {"LanguageSymbolFR", &LanguagePick75::LanguageSymbolFR, speaks("FR")},
        {"LanguageSymbolSP", &LanguagePick75::LanguageSymbolSP, speaks("SP")},
        {"ExitButton", &LanguagePick75::ExitButton, closes<LanguagePick75>()},
    });
}

TEST(WildNumberZavarInfoClicks, EveryControlDoesItsCommand) {
    using Scene = test::OverBoard75<WildNumberZavarInfo>;
    test::clickEveryControl<Scene>({
        {"OKButton", &WildNumberZavarInfo::OKButton,
         [](Scene& s) {
             // OK must switch the board's wild number on and close the info window.
             EXPECT_EQ(s.board.WildNumberLBL, "ON");
             closes<WildNumberZavarInfo>()(s);
         }},
    });
}

TEST(ShowWildNumbersClicks, EveryControlDoesItsCommand) {
    using Scene = test::OverBoard75<ShowWildNumbers>;
    // The wild-number list's only control must close it.
    test::clickEveryControl<Scene>({
        {"OKButton", &ShowWildNumbers::OKButton, closes<ShowWildNumbers>()},
    });
}

}  // namespace
}  // namespace vuvudi
