/*
 * Runs the pattern chooser window: three pictures set the One Line, Two Lines or Full House
 * pattern, and Reset Pattern clears it to None. Each choice goes through choose(), which shows
 * only the matching banner here and then passes the pattern to the board's setPattern. The print
 * button opens the card-sheet window, Go Back unloads this one, and paintEvent draws a background
 * cached by size.
 */
#include "vuvudi90/ChooseGame90.h"

#include <QPainter>

#include "artwork/Artwork.h"
#include "artwork/Board90Art.h"
#include "platform/widgets/ControlBuilders.h"
#include "platform/widgets/Forms.h"
#include "vuvudi90/PrintPattern90.h"
#include "vuvudi90/PatternBanners90.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi {

namespace pal = artwork::palette;

ChooseGame90::ChooseGame90(Services& services) : Form(services, kFormName) {
    setWindowTitle(kCaption);
    setFixedSingleBorder();
    setSizeTwips(13155, 8895);
    // The three choices share a left edge (720), width and height (2250). Their tops step by 2400
    // twips (120, 2520, 4920), so each picture starts 150 twips below the one above.
    const auto choice = [this](double top, int lines, const QString& heading, const QString& name) {
        return makeImage(
            this, 720, top, 11640, 2250, name,
            [&](QSize s) { return artwork::patternChoice90(lines, heading, s); }, Qt::PointingHandCursor);
    };
    OneLine = choice(120, 1, "One Line Anyway", "OneLineChoice");
    TwoLines = choice(2520, 2, "Two Lines Anyway", "TwoLinesChoice");
    FullHouse = choice(4920, 3, "Full House / Full Card", "FullHouseChoice");
    // The frame spans 4080..8895 across and 7200..8850 down. Each banner spans 4320..8715 and
    // 7800..8580, so it lies inside the frame.
    Image4 = makeImage(this, 4080, 7200, 4815, 1650, "GamePatternChosen",
                       [](QSize s) { return artwork::chosenFrame90(s); });
    // All four banners share one place and size, so only their visibility tells the chosen pattern
    // apart.
    const auto banner = [this](const QString& words, const QColor& colour, const QString& name) {
        return makeImage(this, 4320, 7800, 4395, 780, name,
                         [&](QSize s) { return artwork::patternBanner90({words}, s, colour); });
    };
    OneLineAnywayPatternBanner = banner("One Line Anyway", pal::kRoyal, "OneLineAnyway");
    TwoLinesAnywayPatternBanner = banner("Two Lines Anyway", pal::kPurple, "TwoLinesAnyway");
    NoPatternBanner = banner("No Pattern", QColor(0x55, 0x55, 0x66), "NoPattern");
    FullHousePatternBanner = banner("Full House", pal::kRed, "FullHouseBanner");
    PrintZavarCardsButton = makeButton(this, 240, 7680, 3330, 1140, "Print Zavar Cards", pal::kTeal);
    ResetPatternButton = makeButton(this, 9000, 7680, 1920, 1125, "Reset Pattern", pal::kAmber);
    GoBackButton = makeButton(this, 11040, 7680, 1920, 1125, "Go Back", pal::kRed);

    connect(OneLine, &Image::clicked, this, &ChooseGame90::OneLine_Click);
    connect(TwoLines, &Image::clicked, this, &ChooseGame90::TwoLines_Click);
    connect(FullHouse, &Image::clicked, this, &ChooseGame90::FullHouse_Click);
    connect(ResetPatternButton, &Image::clicked, this, &ChooseGame90::ResetPatternButton_Click);
    connect(PrintZavarCardsButton, &Image::clicked, this, &ChooseGame90::PrintZavarCardsButton_Click);
    connect(GoBackButton, &Image::clicked, this, &ChooseGame90::GoBackButton_Click);
    centreOnScreen();
}

// patternBannerOf maps None, and any value it does not list, to NoPatternBanner.
Image* ChooseGame90::patternBanner(Pattern90 p) const {
    return patternBannerOf(*this, p);
}

// The loop covers all four patterns, so one banner is left visible. The board is updated after
// this window's banners.
void ChooseGame90::choose(Pattern90 chosen) {
    for (Pattern90 p : {Pattern90::OneLine, Pattern90::TwoLines, Pattern90::FullHouse, Pattern90::None})
        patternBanner(p)->setVisible(p == chosen);
    forms().get<Zavar90>().setPattern(chosen);
}

void ChooseGame90::PrintZavarCardsButton_Click() {
    forms().get<PrintPattern90>().Show();
}

void ChooseGame90::GoBackButton_Click() {
    Unload();
}

void ChooseGame90::paintEvent(QPaintEvent*) {
    // A default QImage has size 0x0, so the first paint builds the picture. After that it is
    // rebuilt only when the window's size differs from the cached image's.
    if (background_.size() != size()) background_ = artwork::chooser90Background(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
