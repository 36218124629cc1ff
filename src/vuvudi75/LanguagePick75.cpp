/*
 * Lets the user choose the board's spoken language. Each of three clickable banners calls choose
 * with its code, and choose writes that code into the board's LanguageTXT. CheckLanguage then
 * updates the picked-language banner here and the board's two language symbols. Each of these
 * pictures comes from its installed file when that loads and is drawn otherwise. The background is
 * drawn once per window size.
 */
#include "vuvudi75/LanguagePick75.h"

#include <QMap>
#include <QPainter>

#include "artwork/BoardArt.h"
#include "artwork/WindowArt.h"
#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {

LanguagePick75::LanguagePick75(Services& services) : Form(services, kFormName) {
    setWindowTitle("Please Choose Your Zavar Vuvudi Language");
    setFixedSingleBorder(/*minimiseButton=*/true);
    // Every banner sits at left 3480 with the same size; the three choices are 720 twips apart,
    // starting at top 2040.
    auto banner = [this](double top, const QString& code, const QString& name) {
        auto* image = new Image(this);
        placeTwips(image, 3480, top, 2475, 615);
        image->setStretch(true);
        image->setArtwork(QPixmap::fromImage(artwork::languageBanner(code, name, image->size())),
                          code + "Banner");
        image->setCursor(Qt::PointingHandCursor);
        return image;
    };
    LanguageSymbolEN = banner(2040, "EN", "English");
    LanguageSymbolFR = banner(2760, "FR", "French");
    LanguageSymbolSP = banner(3480, "SP", "Spanish");
    // Starts as English; CheckLanguage replaces it with the board's own code when the window
    // loads.
    LanguagePickedBanner = banner(4920, "EN", "English");
    // The picked banner only shows the choice and has no click handler, so it keeps the arrow
    // cursor.
    LanguagePickedBanner->setCursor(Qt::ArrowCursor);
    ExitButton = new Image(this);
    placeTwips(ExitButton, 8160, 4560, 1035, 885);
    ExitButton->setStretch(true);
    ExitButton->setArtwork(QPixmap::fromImage(artwork::exitCross(ExitButton->size())), "ExitCross");
    ExitButton->setCursor(Qt::PointingHandCursor);
    connect(LanguageSymbolEN, &Image::clicked, this, &LanguagePick75::LanguageSymbolEN_Click);
    connect(LanguageSymbolFR, &Image::clicked, this, &LanguagePick75::LanguageSymbolFR_Click);
    connect(LanguageSymbolSP, &Image::clicked, this, &LanguagePick75::LanguageSymbolSP_Click);
    connect(ExitButton, &Image::clicked, this, &LanguagePick75::ExitButton_Click);
}

void LanguagePick75::Form_Load() {
    setSizeTwips(9525, 5715);
    CheckLanguage();
    centreOnScreen();
}

void LanguagePick75::CheckLanguage() {
    Zavar75V3& board = forms().get<Zavar75V3>();
    const QString code = board.LanguageTXT;
    const std::string folder = "\\ResourceFiles\\LanguageSymbols\\";
    // Without its installed picture a language is still shown, by a drawn banner.
    static const QMap<QString, QString> names{{"EN", "English"}, {"FR", "French"}, {"SP", "Spanish"}};
    // For code "FR" the file tried is "\ResourceFiles\LanguageSymbols\FRBanner.bmp", resolved in
    // the program folder.
    if (!LanguagePickedBanner->loadPicture(services_.folder.path(folder + code.toStdString() + "Banner.bmp")))
        LanguagePickedBanner->setArtwork(QPixmap::fromImage(artwork::languageBanner(
                                             code, names.value(code), LanguagePickedBanner->size())),
                                         code + "Banner");
    // The normal layout and the big-number layout each carry a symbol, and both are updated so
    // switching layout shows the same language.
    for (Image* symbol : {board.LanguageSymbol, board.LanguageSymbolBIGNUMBER})
        if (!symbol->loadPicture(services_.folder.path(Zavar75V3::languageSymbolPicture(code))))
            symbol->setArtwork(QPixmap::fromImage(artwork::languageSymbol(code, symbol->size())), code);
}

void LanguagePick75::choose(const QString& code) {
    // The code is written before CheckLanguage, which reads it back from the board.
    forms().get<Zavar75V3>().LanguageTXT = code;
    CheckLanguage();
}

void LanguagePick75::ExitButton_Click() {
    Unload();
}

void LanguagePick75::paintEvent(QPaintEvent*) {
    if (background_.size() != size()) background_ = artwork::languagePickBackground(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
