// Every hostile name, typed by the caller or read from a file, is shown as the text it
// is: a message box or a label never takes it for markup (a picture read from
// anywhere, a link, bold letters).
//
// A new place is one more test here; a new hostile text is one row in hostileNames().

#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <functional>
#include <set>
#include <string>

#include "cards/CardTracking.h"
#include "custom/CustomGame.h"
#include "custom/DeletePatternConfirm.h"
#include "platform/widgets/QtServices.h"
#include "safety/HostileNames.h"
#include "support/WindowSupport.h"
#include "vuvudi75/Zavar75V3.h"

namespace vuvudi {
namespace {

// Whether Qt shows the label's text as it stands.
bool showsAsText(const QLabel& label) {
    return label.textFormat() == Qt::PlainText ||
           (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

// What the real message boxes opened by one action showed.
struct BoxesShown {
    int count = 0;
    QString text;        // the last box's words
    bool asText = true;  // every box showed its words as text
};

// Runs the action and answers every message box it opens, as the caller would.
BoxesShown answeringMessageBoxes(const std::function<void()>& action) {
    BoxesShown shown;
    test::answeringMessageBoxes(action, [&](QMessageBox& box) {
        const auto* words = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ++shown.count;
        shown.text = words ? words->text() : QString();
        shown.asText = shown.asText && words && showsAsText(*words);
    });
    return shown;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The program's own services with the real message box, the rest as in every test.
struct RealMessageBoxes : ::testing::Test {
    test::TestServices t;
    QtMessageBox messages;
    Services services{t.installed.folder(), t.random, t.sound, t.printer, messages, t.shell};
    ~RealMessageBoxes() override { test::processEvents(); }
};

// The card tracker names the typed number in its missing-card message.
TEST_F(RealMessageBoxes, TheTrackersMissingCardMessageShowsTheTypedNumberAsText) {
    CardTracking& tracker = services.forms().get<CardTracking>();
    for (const HostileName& row : hostileNames()) {
        SCOPED_TRACE(row.why);
        tracker.CardNumberTXT->setText(qs(row.name));
        const QString typed = tracker.CardNumberTXT->text();
        const BoxesShown shown = answeringMessageBoxes([&] { tracker.CheckCardButton_Click(); });
        EXPECT_EQ(shown.count, 1);
        EXPECT_TRUE(shown.asText) << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(typed)) << shown.text.toStdString();
    }
}

// The delete confirmation names the saved pattern chosen from the editor's list, as
// the list file gives it.
TEST(HostileTexts, TheDeleteConfirmationShowsTheListedNameAsText) {
    test::TestServices t;
    std::vector<const HostileName*> listed;
    std::string list = "Kite\r\n";
    std::set<std::string> names;
    for (const HostileName& row : hostileNames()) {
        // A line of the list holds no line end, an empty line names nothing, and the
        // list keeps one of the names that differ in case only.
        if (row.name.empty() || row.name.find_first_of("\r\n") != std::string::npos) continue;
        if (!names.insert(QString::fromStdString(row.name).toLower().toStdString()).second) continue;
        listed.push_back(&row);
        list += row.name + "\r\n";
    }
    t.files().write("CustomGames/GameList.txt", list);
    t.files().write("CustomGames/Kite.txt", "red\r\n");
    t.forms().get<Zavar75V3>();
    CustomGame& editor = t.forms().get<CustomGame>();
    for (size_t i = 0; i < listed.size(); ++i) {
        const HostileName& row = *listed[i];
        SCOPED_TRACE(row.why);
        const int index = static_cast<int>(i) + 1;
        ASSERT_EQ(editor.CustomGameList->list(index), qs(row.name));
        editor.CustomGameList->setListIndex(index);
        editor.DeletePatternButton_Click();
        const DeletePatternConfirm& confirm = t.forms().get<DeletePatternConfirm>();
        EXPECT_EQ(confirm.GamePatternLBL->caption(), qs(row.name));
        EXPECT_TRUE(showsAsText(*confirm.GamePatternLBL));
    }
}

}  // namespace
}  // namespace vuvudi
