#pragma once

#include <QSoundEffect>

#include "platform/widgets/Services.h"

namespace vuvudi {

// The services the program runs with.

class QtSound final : public Sound {
public:
    void play(const std::filesystem::path& file) override;

private:
    QSoundEffect effect_;
};

class QtPrinter final : public Printer {
public:
    bool printPicture(const QImage& picture, QPoint topLeftTwips) override;
};

class QtMessageBox final : public MessageBox {
public:
    void show(const QString& text, const QString& caption) override;
    bool askYesNo(const QString& text, const QString& caption) override;
};

class QtShell final : public Shell {
public:
    bool open(const std::string& url) override;
};

}  // namespace vuvudi
