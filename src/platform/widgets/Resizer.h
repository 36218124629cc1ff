#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace vuvudi {

// Keeps a window's whole layout in proportion to its size. The first resize after
// the host's load takes the baseline (every control's place, size and font size,
// and the host's inner size); every later resize sets each recorded control from its
// baseline times the ratio of the host's inner width (left, width) and inner height
// (top, height). Rescaling always starts from the baseline, so going back to the
// baseline size restores the layout exactly. After every resize it raises Resised.
class Resizer : public QObject {
    Q_OBJECT
public:
    explicit Resizer(QWidget* host);

    bool ResizeFont = false;  // scale font sizes too, by the smaller ratio
    bool KeepRatio = false;   // keep the host's height in its load-time ratio to its width

    // The host's load: the baseline is dropped and the height ratio taken.
    void ParentForm_Load();
    // The host's resize: rescale when a baseline is held, else take it; then Resised.
    void ParentForm_Resize();
    void Rebuild();
    void Refresh();

    bool hasBaseline() const { return baseWidth_ != 0; }

signals:
    void Resised();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whether Rebuild may take a baseline now.
    virtual bool mayRebuild() const { return true; }
    virtual bool raisesEvent() const { return true; }

private:
    struct ControlLayout {
        QPointer<QWidget> control;
        float left = 0, top = 0, width = 0, height = 0, fontSize = 0;
    };
    QWidget* host_;
    float baseWidth_ = 0, baseHeight_ = 0, heightRatio_ = 0;
    std::vector<ControlLayout> layout_;
    bool busy_ = false;
};

// The variant that takes a baseline only while its host sets ResizeNow, and raises
// no event.
class Resizer2 : public Resizer {
    Q_OBJECT
public:
    using Resizer::Resizer;
    bool ResizeNow = false;

protected:
    bool mayRebuild() const override { return ResizeNow; }
    bool raisesEvent() const override { return false; }
};

}  // namespace vuvudi
