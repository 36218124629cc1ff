/*
 * Runs the help window. Form_Load fills the list from kTopics, the table of seven entries that
 * each pair list words with a help file. Clicking an entry copies its words into the title label.
 * CheckForHelp then looks up that caption among the table's words, clears the text area and calls
 * loadTopic with the matching index. loadTopic reads the topic's file through ItemReader and
 * appends one line per item, or appends an apology when the file can't be read. The topic is found
 * by its words, not by its list position.
 */
#include "app/HelpStuff.h"

#include <QPainter>

#include "artwork/Artwork.h"
#include "artwork/WindowArt.h"
#include "platform/TextFiles.h"
#include "platform/widgets/Services.h"

namespace vuvudi {

// The list shows listText, and CheckForHelp compares the title against the same strings. An
// entry's words (the double space included) can change freely as long as they stay unique, because
// the first match wins. Each file path is relative to the program folder.
const HelpStuff::Topic HelpStuff::kTopics[7] = {
    {"-How to make a game list.", "\\ResourceFiles\\HelpFiles\\GameListHelp.txt"},
    {"-How to print cards.", "\\ResourceFiles\\HelpFiles\\PrintCardsHelp.txt"},
    {"-How to switch to BIG Number view.", "\\ResourceFiles\\HelpFiles\\BigNumberHelp.txt"},
    {"-How to change language.", "\\ResourceFiles\\HelpFiles\\LanguageHelp.txt"},
    {"-How to select  a bingo game pattern.", "\\ResourceFiles\\HelpFiles\\GamePatternHelp.txt"},
    {"-How to edit keyboard shortcuts.", "\\ResourceFiles\\HelpFiles\\ShortcutHelp.txt"},
    {"-The card checker won't check my card.", "\\ResourceFiles\\HelpFiles\\CheckCardHelp.txt"},
};

HelpStuff::HelpStuff(Services& services) : Form(services, kFormName) {
    setWindowTitle("Help!");
    setFixedSingleBorder();

    TopPicture = new Image(this);
    placeTwips(TopPicture, 1440, 120, 8910, 1065);
    TopPicture->setArtwork(QPixmap::fromImage(artwork::helpHeader(TopPicture->size())), "HelpHeader");

    HelpList = new ListBox(this);
    placeTwips(HelpList, 1440, 1320, 8895, 2370);
    HelpList->setFont(vbFont("Arial", 14.25, true));

    HelpDisplayBack = new PictureBox(this);
    placeTwips(HelpDisplayBack, 240, 3960, 11324, 4480);
    HelpDisplayBack->setBackColor(QColor(0x80, 0x80, 0x80));

    HelpTitleLBL = new Label(HelpDisplayBack, "Click on a help topic to begin.");
    placeTwips(HelpTitleLBL, 120, 60, 11055, 600);
    HelpTitleLBL->setFont(vbFont("Arial", 21.75, true));
    HelpTitleLBL->setForeColor(Qt::white);
    HelpTitleLBL->setAlignment(Qt::AlignCenter);

    HelpTXT = new TextArea(HelpDisplayBack);
    placeTwips(HelpTXT, 120, 720, 11055, 3615);
    HelpTXT->setFont(vbFont("Arial", 18, true));

    GoBackButton = new Image(this);
    placeTwips(GoBackButton, 11900, 7320, 1920, 1125);
    GoBackButton->setArtwork(QPixmap::fromImage(artwork::goBackButton(GoBackButton->size())), "GoBack");
    GoBackButton->setCursor(Qt::PointingHandCursor);

    connect(HelpList, &ListBox::clickedItem, this, &HelpStuff::HelpList_Click);
    connect(GoBackButton, &Image::clicked, this, &HelpStuff::GoBackButton_Click);
}

void HelpStuff::Form_Load() {
    setSizeTwips(13980, 9015);
    // Entries are added in table order, so list row i shows kTopics[i]. The lookup still goes by
    // text.
    for (const Topic& t : kTopics) HelpList->addItemText(QString::fromLatin1(t.listText));
    centreOnScreen();
}

void HelpStuff::HelpList_Click() {
    // The caption has to be set before CheckForHelp, because CheckForHelp finds the topic only by
    // comparing this caption.
    HelpTitleLBL->setCaption(HelpList->list(HelpList->listIndex()));
    CheckForHelp();
}

void HelpStuff::CheckForHelp() {
    // The 7 matches the size of kTopics. A caption that matches no entry, such as the starting
    // "Click on a help topic" words, changes nothing and leaves the shown text as it was.
    for (int i = 0; i < 7; ++i) {
        if (HelpTitleLBL->caption() == QString::fromLatin1(kTopics[i].listText)) {
            HelpTXT->clear();
            loadTopic(i);
            return;
        }
    }
}

void HelpStuff::loadTopic(int position) {
    // A missing or unreadable file gives an empty result, which is handled below. The user gets a
    // message in place of the text, and the other topics keep working.
    const auto items = ItemReader::read(services_.folder.path(kTopics[position].file));
    if (!items) {
        HelpTXT->appendText("Sorry, this help topic could not be read: its help file is missing "
                            "or damaged. The other topics can still be chosen.\r\n");
        return;
    }
    QString text;
    // Each item goes on its own line ending in CR LF, and its bytes are read as Latin-1.
    for (const std::string& item : *items) text += QString::fromLatin1(item.c_str()) + "\r\n";
    HelpTXT->appendText(text);
    // Moves the cursor to the start after appending, so the topic shows from its first line and
    // not scrolled to the end.
    HelpTXT->moveCursor(QTextCursor::Start);
}

void HelpStuff::GoBackButton_Click() { Unload(); }

void HelpStuff::paintEvent(QPaintEvent*) {
    if (background_.size() != size()) background_ = artwork::helpBackground(size());
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

}  // namespace vuvudi
