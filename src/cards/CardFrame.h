#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace vuvudi {

// A preview card's frame: a white card with its grid and a caption along the top.
// The cells are labels of the window, placed on the frame.
class CardFrame : public QWidget {
    Q_OBJECT
public:
    CardFrame(QWidget* parent, const QString& caption);
    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QImage face_;
};

}  // namespace vuvudi
