/*
 * Wraps Qt widgets so windows can set pictures, colours, list items and timers through a few
 * calls. Image and PictureBox record which picture they show in picturePath_, either a file path
 * or "artwork:" plus a name. Both emit clicked on a left-button release inside them, as Label
 * does. ListBox turns Qt's row changes into clickedItem and tells apart a click on the row already
 * selected; FileListBox refills itself from a folder.
 */
#include "platform/widgets/Controls.h"

#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "artwork/PictureFile.h"

namespace vuvudi {

// The low byte is red and the high byte is blue: 0x0000FF gives red and 0xFF0000 gives blue.
QColor vbColor(std::uint32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

QFont vbFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

namespace {
// Read afresh at every call: a hall may replace a picture while the program runs.
QPixmap loadPixmap(const std::filesystem::path& file) {
    return QPixmap::fromImage(artwork::readPicture(file));
}
bool releasedInside(QWidget* w, QMouseEvent* e) {
    // A release after dragging out of the control is not a click.
    return e->button() == Qt::LeftButton && w->rect().contains(e->position().toPoint());
}
}  // namespace

Image::Image(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

bool Image::loadPicture(const std::filesystem::path& file) {
    QPixmap picture = loadPixmap(file);
    // A null picture means the read failed, and the picture and path shown before are kept.
    if (picture.isNull()) return false;
    picturePath_ = QString::fromStdString(file.string());
    applyPicture(picture);
    return true;
}

void Image::setArtwork(const QPixmap& picture, const QString& name) {
    picturePath_ = "artwork:" + name;
    applyPicture(picture);
}

void Image::copyPicture(const Image& from) {
    picturePath_ = from.picturePath_;
    // Copying also resizes this control to the picture unless it stretches.
    applyPicture(from.pixmap());
}

void Image::clearPicture() {
    picturePath_.clear();
    clear();
}

void Image::setStretch(bool stretch) {
    stretch_ = stretch;
    setScaledContents(stretch);
}

void Image::applyPicture(const QPixmap& picture) {
    setPixmap(picture);
    // An unstretched control takes the picture's size, while a stretched one keeps its place and
    // scales the picture.
    if (!stretch_) resize(picture.size());
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    if (releasedInside(this, event)) emit clicked();
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) { setFrameShape(QFrame::NoFrame); }

bool PictureBox::loadPicture(const std::filesystem::path& file) {
    QPixmap picture = loadPixmap(file);
    if (picture.isNull()) return false;
    picture_ = picture;
    picturePath_ = QString::fromStdString(file.string());
    // update() schedules a repaint, and paintEvent draws picture_.
    update();
    return true;
}

void PictureBox::setArtwork(const QPixmap& picture, const QString& name) {
    picture_ = picture;
    picturePath_ = "artwork:" + name;
    update();
}

void PictureBox::copyPicture(const PictureBox& from) {
    picture_ = from.picture_;
    picturePath_ = from.picturePath_;
    update();
}

void PictureBox::setBackColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    // Without autofill the Window colour would not be painted behind the panel.
    setAutoFillBackground(true);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    // The picture is drawn unscaled from the top-left corner, over the frame's own painting.
    QFrame::paintEvent(event);
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (releasedInside(this, event)) emit clicked();
}

// A caption often comes from a file, a list or a typed box: it is shown as the text it
// is, never read as markup.
Label::Label(QWidget* parent, const QString& caption) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(caption);
}

void Label::setForeColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    // Only the text colour changes, so the label stays transparent until setBackColor turns on
    // autofill.
    setPalette(p);
}

void Label::setBackColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (releasedInside(this, event)) emit clicked();
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    // currentRowChanged also fires for setListIndex and for keyboard moves, so clickedItem covers
    // every change of selection.
    connect(this, &QListWidget::currentRowChanged, this, [this](int) { emit clickedItem(); });
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* clicked) {
        // This compares against the row that was current when the mouse went down. If they are
        // equal, the click chose nothing new.
        if (row(clicked) == rowAtPress_) emit selectedItemClicked();
    });
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    // The row is saved before the base handler runs, because that handler moves the current row to
    // the one clicked.
    rowAtPress_ = currentRow();
    QListWidget::mousePressEvent(event);
}

void ListBox::focusInEvent(QFocusEvent* event) {
    if (currentRow() >= 0) {
        QListWidget::focusInEvent(event);
        return;
    }
    // The blocker is still in force when the row is reset to -1, so neither the row Qt sets on
    // focus nor the reset emits clickedItem.
    const QSignalBlocker block(this);
    QListWidget::focusInEvent(event);
    if (currentRow() >= 0) setCurrentRow(-1);
}

void ListBox::removeItemAt(int index) {
    // An index out of range is ignored. takeItem hands over the item, and it is deleted here.
    if (index >= 0 && index < count()) delete takeItem(index);
}

QString ListBox::list(int index) const {
    const QListWidgetItem* it = item(index);
    // An index out of range gives an empty string.
    return it ? it->text() : QString();
}

void ListBox::setList(int index, const QString& text) {
    if (QListWidgetItem* it = item(index)) it->setText(text);
}

// An index at or past the end clears the selection.
void ListBox::setListIndex(int index) { setCurrentRow(index < count() ? index : -1); }

int ListBox::findExact(const QString& text) const {
    // The whole text must match, ignoring case. The first match wins, and -1 means none.
    for (int i = 0; i < count(); ++i)
        if (item(i)->text().compare(text, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

FileListBox::FileListBox(QWidget* parent) : ListBox(parent) {}

void FileListBox::setFolder(const std::filesystem::path& folder, const QString& pattern) {
    folder_ = folder;
    pattern_ = pattern;
    refresh();
}

void FileListBox::refresh() {
    // Blocking signals keeps the clear and the refill from emitting clickedItem.
    const QSignalBlocker block(this);
    clear();
    QDir dir(QString::fromStdString(folder_.string()));
    const QStringList names =
        dir.entryList({pattern_}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) addItem(name);
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TextArea::appendText(const QString& text) {
    // Moving to the end first puts the text there wherever the user clicked. No line end is added.
    moveCursor(QTextCursor::End);
    insertPlainText(text);
}

Shape::Shape(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind) {}

void Shape::setFillColor(const QColor& colour) {
    fill_ = colour;
    update();
}

void Shape::setBorderColor(const QColor& colour) {
    border_ = colour;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(border_);
    p.setBrush(fill_);
    // The rectangle is shrunk by one pixel on the right and bottom so the border pen stays inside
    // the widget.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    switch (kind_) {
    case Kind::Rectangle: p.drawRect(r); break;
    case Kind::Oval: p.drawEllipse(r); break;
    case Kind::RoundedRectangle: p.drawRoundedRect(r, 8, 8); break;
    }
}

Line::Line(QWidget* parent, const QColor& colour, int width)
    : QWidget(parent), colour_(colour), width_(width) {}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(colour_, width_));
    // A control at least as wide as it is tall gets a horizontal line through its middle. Example:
    // 100 by 10 draws at y = 5; otherwise the line is vertical.
    if (width() >= height())
        p.drawLine(0, height() / 2, width(), height() / 2);
    else
        p.drawLine(width() / 2, 0, width() / 2, height());
}

Timer::Timer(QObject* parent, int intervalMs) : QTimer(parent) { setInterval(intervalMs); }

// start() on a running timer restarts its interval from now.
void Timer::setEnabled(bool enabled) {
    if (enabled)
        start();
    else
        stop();
}

}  // namespace vuvudi
