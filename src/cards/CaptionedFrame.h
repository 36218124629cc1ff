#pragma once

#include <QString>
#include <QWidget>

namespace vuvudi {

// A card frame with a caption in the card's bold Arial; each kind paints its own card.
class CaptionedFrame : public QWidget {
    Q_OBJECT
public:
    CaptionedFrame(QWidget* parent, const QString& caption);
    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    QString caption_;
};

}  // namespace vuvudi
