/*
 * Declares the help window: its table of seven topics, its controls and a loader for each topic.
 * Choosing a list entry finds its topic by text, clears the text area and loads the topic. The
 * Load methods go straight to a table index.
 */
#pragma once

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

// The help window: seven topics; choosing one shows its installed text.
class HelpStuff : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "HelpStuff";
    explicit HelpStuff(Services& services);

    struct Topic {
        const char* listText;
        const char* file;
    };
    static const Topic kTopics[7];

    void Form_Load() override;
    void HelpList_Click();
    void CheckForHelp();
    void GoBackButton_Click();
    // Each passes its kTopics index, 0 to 6, in table order. Unlike CheckForHelp, they don't clear
    // HelpTXT first, so they append to what it already shows.
    void LoadGameListHelp() { loadTopic(0); }
    void LoadPrintCardHelp() { loadTopic(1); }
    void LoadBIGNumberHelp() { loadTopic(2); }
    void LoadLanguageHelp() { loadTopic(3); }
    void LoadPatternHelp() { loadTopic(4); }
    void LoadShortcutHelp() { loadTopic(5); }
    void LoadCardCheckerHelp() { loadTopic(6); }

    Image* TopPicture;
    ListBox* HelpList;
    PictureBox* HelpDisplayBack;
    Label* HelpTitleLBL;
    TextArea* HelpTXT;
    Image* GoBackButton;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
    void loadTopic(int position);
};

}  // namespace vuvudi
