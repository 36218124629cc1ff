#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/ProgramFolder.h"
#include "platform/Random.h"

class QPainter;

namespace vuvudi {

class Forms;

// Plays a sound file asynchronously. A new sound cuts off the one still playing; a
// missing file is silence.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(const std::filesystem::path& file) = 0;
};

// Prints pages on the default printer (CUPS on Linux). A page is drawn by a function
// that paints in twips from the page's top left corner; the printer maps twips onto its
// own dots, so the page comes out at its own size, and as sharp as the printer prints.
// Only a printer that cannot print the whole page at its size gets it scaled down to fit.
class Printer {
public:
    enum class Outcome { Printed, NoPrinter, Failed };
    using PageDrawing = std::function<void(QPainter& painter)>;

    virtual ~Printer() = default;
    virtual bool hasDefaultPrinter() = 0;
    // One page of `pageTwips`, handed to the printer as a document of its own.
    virtual Outcome printPage(QSize pageTwips, const PageDrawing& draw) = 0;
    // A picture at its size on screen (96 logical pixels to the inch, whatever the
    // screen's scale), its corner at a place in twips, as one page.
    virtual Outcome printPicture(const QImage& picture, QPoint topLeftTwips);
};

// Message boxes with an OK button, and a question with Yes and No.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const QString& text, const QString& caption) = 0;
    virtual bool askYesNo(const QString& text, const QString& caption) = 0;
};

// Opens a web page in the system's browser. Anything but an http or https address is
// refused (false) and never handed to the system.
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool open(const std::string& url) = 0;
};

// The collaborators every window gets through its constructor.
class Services {
public:
    Services(ProgramFolder& folder, Random& random, Sound& sound, Printer& printer,
             MessageBox& messages, Shell& shell);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    ProgramFolder& folder;
    Random& random;
    Sound& sound;
    Printer& printer;
    MessageBox& messages;
    Shell& shell;
    Forms& forms() { return *forms_; }

private:
    std::unique_ptr<Forms> forms_;
};

}  // namespace vuvudi
