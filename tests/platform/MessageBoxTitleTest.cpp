// A message box as narrow as its few words had its title cut short by the window
// manager ("Zelpo … Vuvudi"): every box is wide enough for its whole title.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMessageBox>
#include <functional>
#include <string>

#include "platform/widgets/QtServices.h"
#include "support/WindowSupport.h"

namespace vuvudi {
namespace {

struct BoxShown {
    int count = 0;
    QString title;
    int width = 0;
};

// Runs the action and measures the message box it opens while it is shown.
BoxShown measuringTheBox(const std::function<void()>& action) {
    BoxShown shown;
    test::answeringMessageBoxes(action, [&](QMessageBox& box) {
        ++shown.count;
        shown.title = box.windowTitle();
        shown.width = box.width();
    });
    test::processEvents();
    return shown;
}

// Both kinds of box, each with the box Qt itself makes for the same words, which is
// never wider than ours.
TEST(QtMessageBox, EveryBoxHoldsItsWholeTitleBesideTheTitleBarsIconAndButtons) {
    const struct {
        const char* text;
        const char* caption;
    } cases[] = {
        {"invalid will create now", "Zelpo Zavar Vuvudi"},
        {"OK", "Zelpo Zavar Vuvudi - Card Tracker"},
        // Words wider than the title: the box stays as wide as they make it.
        {"Card 123456 of this page is not a stored card, so the page was not printed.", "Zelpo Zavar Vuvudi"},
    };
    const struct {
        const char* name;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        std::function<void(QtMessageBox&, const QString&, const QString&)> ask;
    } kinds[] = {
        {"show", QMessageBox::Information, QMessageBox::Ok,
         [](QtMessageBox& m, const QString& text, const QString& caption) { m.show(text, caption); }},
        {"askYesNo", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
         [](QtMessageBox& m, const QString& text, const QString& caption) {
             EXPECT_FALSE(m.askYesNo(text, caption)) << "No is the default answer";
         }},
    };
    QtMessageBox messages;
    const QFontMetrics titleFont(QtMessageBox::titleFont());
    for (const auto& c : cases) {
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.caption + ": " + c.text);
            const QString text = c.text, caption = c.caption;
            const BoxShown ours = measuringTheBox([&] { kind.ask(messages, text, caption); });
            const BoxShown plain = measuringTheBox([&] {
                QMessageBox box(kind.icon, caption, text, kind.buttons);
                box.setTextFormat(Qt::PlainText);
                box.exec();
            });
            ASSERT_EQ(ours.count, 1);
            ASSERT_EQ(plain.count, 1);
            EXPECT_EQ(ours.title, caption);
            EXPECT_GE(ours.width, titleFont.horizontalAdvance(caption) + QtMessageBox::kTitleBarRoom);
            EXPECT_GE(ours.width, plain.width);
        }
    }
}

}  // namespace
}  // namespace vuvudi
