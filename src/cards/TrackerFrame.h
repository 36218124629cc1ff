#pragma once

#include <QString>
#include <QWidget>

namespace vuvudi {

// The card tracker's card frame: white, its caption at the top left across a thin
// border, and the card's decoration (the outline of the card, the column boxes of B, I,
// N and G and the rule under the header letters). Cells and overlays are children.
class TrackerFrame : public QWidget {
    Q_OBJECT
public:
    TrackerFrame(QWidget* parent, const QString& caption);
    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

}  // namespace vuvudi
