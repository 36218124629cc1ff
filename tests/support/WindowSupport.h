#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMessageBox;

#include "platform/widgets/Forms.h"
#include "platform/widgets/Services.h"
#include "support/LogicSupport.h"

namespace vuvudi::test {

class RecordingSound final : public Sound {
public:
    void play(const std::filesystem::path& file) override { played.push_back(file); }
    std::vector<std::filesystem::path> played;
};

// Keeps every page as a picture at 96 pixels to the inch (15 twips a pixel). A test
// may set `duringPrint` to act while a page is being printed.
class RecordingPrinter final : public Printer {
public:
    bool hasDefaultPrinter() override { return hasPrinter; }
    Outcome printPage(QSize pageTwips, const PageDrawing& draw) override;
    Outcome printPicture(const QImage& picture, QPoint topLeftTwips) override {
        if (!hasPrinter) return Outcome::NoPrinter;
        if (refusePage == static_cast<int>(pages.size()) + 1) {
            refusePage = 0;
            return Outcome::Failed;
        }
        pages.push_back(picture);
        positions.push_back(topLeftTwips);
        return Outcome::Printed;
    }
    bool hasPrinter = true;
    // The page (counted from 1) that the printer refuses; 0 for none.
    int refusePage = 0;
    std::function<void()> duringPrint;
    std::vector<QImage> pages;
    std::vector<QPoint> positions;
};

class RecordingMessageBox final : public MessageBox {
public:
    void show(const QString& text, const QString& caption) override {
        shown.push_back(text);
        captions.push_back(caption);
    }
    bool askYesNo(const QString& text, const QString& caption) override {
        asked.push_back(text);
        captions.push_back(caption);
        return answer;
    }
    bool answer = true;
    std::vector<QString> shown;
    std::vector<QString> asked;
    std::vector<QString> captions;
};

class RecordingShell final : public Shell {
public:
    bool open(const std::string& url) override;
    std::vector<std::string> requested;  // every address asked for
    std::vector<std::string> opened;     // those that would reach the system
};

// Everything a window needs, with fakes, on a program folder laid out as installed.
struct TestServices {
    TestServices();
    ~TestServices();
    InstalledProgramFolder installed;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingPrinter printer;
    RecordingMessageBox messages;
    RecordingShell shell;
    std::unique_ptr<Services> services;
    Forms& forms() { return services->forms(); }
    TempFolder& files() { return installed.temp(); }
};

// Runs the event loop until deferred deletions and posted events are done.
void processEvents();

// Events posted to the queue, not sent: they are handled when the event loop next runs,
// as a caller's input is (a print run, which lets waiting events run between its
// pages, handles them in its middle). Each press, release or click is of the left
// button at `at` in the control's coordinates (by default its centre).
void postPress(QWidget* control, QPoint at);
void postRelease(QWidget* control, QPoint at);
void postClick(QWidget* control, QPoint at);
void postClick(QWidget* control);
// A key pressed and released on the window.
void postKey(QWidget* window, int key);
// The window manager's close request, as the close box sends it.
void postCloseBox(QWidget* window);

// Runs `action` and, for every real message box it opens, calls `look` while the box is
// shown, then answers it with its default button as the caller would (or closes it).
void answeringMessageBoxes(const std::function<void()>& action, const std::function<void(QMessageBox&)>& look);

// Saves a picture of the window as <name>.png in build/screens (or in the folder
// VUVUDI_SCREENS names; none when it is set empty).
void saveScreen(QWidget& window, const QString& name);
// The same for a picture, such as a printed page.
void saveScreen(const QImage& picture, const QString& name);

}  // namespace vuvudi::test
