#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdint>
#include <filesystem>

namespace vuvudi {

// A colour written &HBBGGRR.
QColor vbColor(std::uint32_t bbggrr);
// A font as the windows name them: family, point size, bold.
QFont vbFont(const QString& family, double points, bool bold = false);

// A picture control. A picture loaded from a file is looked up at each call; a
// missing or unreadable file keeps the picture shown before. picturePath() tells
// which file is shown ("artwork:<name>" for a drawn picture).
class Image : public QLabel {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);
    bool loadPicture(const std::filesystem::path& file);
    void setArtwork(const QPixmap& picture, const QString& name);
    void clearPicture();
    const QString& picturePath() const { return picturePath_; }
    // Shows the picture another image shows, known by the same path.
    void copyPicture(const Image& from);
    // Stretch the picture to the control's size (otherwise the control takes the
    // picture's size).
    void setStretch(bool stretch);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyPicture(const QPixmap& picture);
    QString picturePath_;
    bool stretch_ = false;
};

// A panel that may hold other controls and show a background picture.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    bool loadPicture(const std::filesystem::path& file);
    void setArtwork(const QPixmap& picture, const QString& name);
    const QString& picturePath() const { return picturePath_; }
    void setBackColor(const QColor& colour);
    // Shows the picture another panel shows, known by the same path.
    void copyPicture(const PictureBox& from);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    QString picturePath_;
};

// A text label, always plain text; transparent unless given a back colour.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& caption = {});
    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    void setForeColor(const QColor& colour);
    void setBackColor(const QColor& colour);
    QColor foreColor() const { return palette().color(QPalette::WindowText); }
    QColor backColor() const { return palette().color(QPalette::Window); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A list box with the operations windows use: items by index, the selected index
// (-1 for none), and an exact search that ignores case.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent);
    void addItemText(const QString& text) { addItem(text); }
    void insertItemAt(int index, const QString& text) { insertItem(index, text); }
    void removeItemAt(int index);
    int listCount() const { return count(); }
    QString list(int index) const;
    void setList(int index, const QString& text);
    int listIndex() const { return currentRow(); }
    void setListIndex(int index);
    int findExact(const QString& text) const;

signals:
    // The selection changed, by mouse, keyboard or setListIndex.
    void clickedItem();
    // A click on the item that was already selected, which changes no selection.
    void selectedItemClicked();

protected:
    // Taking the focus chooses nothing: the view would otherwise make its first row
    // current, which reads as a click on it.
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int rowAtPress_ = -1;
};

// A list of the files of a folder that match a pattern, in name order.
class FileListBox : public ListBox {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent);
    void setFolder(const std::filesystem::path& folder, const QString& pattern = "*.txt");
    void refresh();

private:
    std::filesystem::path folder_;
    QString pattern_;
};

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);
    QString textValue() const { return text(); }
};

// A multi-line text area with a vertical scroll bar.
class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent);
    void appendText(const QString& text);
    QString textValue() const { return toPlainText(); }
};

// A filled rectangle or oval.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Oval, RoundedRectangle };
    Shape(QWidget* parent, Kind kind = Kind::Rectangle);
    void setFillColor(const QColor& colour);
    void setBorderColor(const QColor& colour);
    QColor fillColor() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor fill_ = Qt::white;
    QColor border_ = Qt::black;
};

// A straight line across the control's rectangle.
class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget* parent, const QColor& colour = Qt::black, int width = 1);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    int width_;
};

// A timer with an interval in milliseconds that runs while enabled.
class Timer : public QTimer {
    Q_OBJECT
public:
    explicit Timer(QObject* parent, int intervalMs = 1000);
    void setEnabled(bool enabled);
    bool enabled() const { return isActive(); }
};

// An on/off state shown as two stacked pictures of which one is visible. The state
// is read back from which one is shown.
struct TogglePair {
    Image* on = nullptr;
    Image* off = nullptr;
    void set(bool state) {
        on->setVisible(state);
        off->setVisible(!state);
    }
    bool isOn() const { return !on->isHidden(); }
};

}  // namespace vuvudi
