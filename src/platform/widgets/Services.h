#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/ProgramFolder.h"
#include "platform/Random.h"

namespace vuvudi {

class Forms;

// Plays a sound file asynchronously. A new sound cuts off the one still playing; a
// missing file is silence.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(const std::filesystem::path& file) = 0;
};

// Prints one page holding a picture at a position (in twips from the page's corner)
// on the default printer. Returns false when there is no printer or printing failed.
class Printer {
public:
    virtual ~Printer() = default;
    virtual bool printPicture(const QImage& picture, QPoint topLeftTwips) = 0;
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
