/*
 * Watches its host's resize events through an event filter and answers each one with
 * ParentForm_Resize. That call takes a baseline through Rebuild when none is held, and otherwise
 * rescales every recorded control from the baseline through Refresh. ParentForm_Load drops the
 * baseline and stores the outer height-to-width ratio that KeepRatio later enforces. mayRebuild
 * can hold back the baseline, and busy_ drops the nested resize that Refresh causes by resizing
 * the host itself.
 */
#include "platform/widgets/Resizer.h"

#include <QEvent>
#include <algorithm>
#include <cmath>

namespace vuvudi {

Resizer::Resizer(QWidget* host) : QObject(host), host_(host) {
    // Parented to the host, so the filter lives exactly as long as the window.
    host->installEventFilter(this);
}

bool Resizer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == host_ && event->type() == QEvent::Resize) ParentForm_Resize();
    // Never consumes the event; the host still handles its resize.
    return QObject::eventFilter(watched, event);
}

void Resizer::ParentForm_Load() {
    // A zero base width marks "no baseline", so the next resize rebuilds.
    baseWidth_ = 0;
    const QSize outer = host_->frameGeometry().size();
    // An outer size of 800 by 600 gives a ratio of 0.75; a zero width gives 0.
    heightRatio_ =
        outer.width() ? static_cast<float>(outer.height()) / static_cast<float>(outer.width()) : 0.0f;
}

void Resizer::ParentForm_Resize() {
    if (baseWidth_ != 0)
        Refresh();
    else
        Rebuild();
    if (raisesEvent()) emit Resised();
}

void Resizer::Rebuild() {
    if (!mayRebuild()) return;
    baseWidth_ = static_cast<float>(host_->width());
    baseHeight_ = static_cast<float>(host_->height());
    layout_.clear();
    // Every control of the host, nested ones included: a nested control keeps its
    // place in its container, which is rescaled by the same factors.
    for (QWidget* control : host_->findChildren<QWidget*>()) {
        // Child windows such as dialogs are not laid out inside the host and are skipped.
        if (control->isWindow()) continue;
        const QRect g = control->geometry();
        layout_.push_back({control, static_cast<float>(g.x()), static_cast<float>(g.y()),
                           static_cast<float>(g.width()), static_cast<float>(g.height()),
                           static_cast<float>(control->font().pointSizeF())});
    }
}

void Resizer::Refresh() {
    // The host's own resize below can come back here through the filter; busy_ drops that nested
    // call.
    if (busy_) return;
    if (KeepRatio) {
        busy_ = true;
        const int outerWidth = host_->frameGeometry().width();
        const int frameHeight = host_->frameGeometry().height() - host_->height();
        // An outer width of 1000, a ratio of 0.75 and 30 pixels of frame height give an inner
        // height of 720.
        host_->resize(host_->width(), std::max(0, qRound(outerWidth * heightRatio_) - frameHeight));
        busy_ = false;
    }
    const float x = baseWidth_ != 0 ? static_cast<float>(host_->width()) / baseWidth_ : 0.0f;
    const float y = baseHeight_ != 0 ? static_cast<float>(host_->height()) / baseHeight_ : 0.0f;
    // Fonts follow the smaller ratio, so text shrinks with the tighter of the two directions.
    const float f = x < y ? x : y;
    for (const ControlLayout& record : layout_) {
        QWidget* control = record.control.data();
        if (!control) continue;  // a control that is gone is passed over
        if (ResizeFont && record.fontSize > 0) {
            QFont font = control->font();
            // A font is never set smaller than 1 point.
            font.setPointSizeF(std::max(1.0f, f * record.fontSize));
            control->setFont(font);
        }
        // With x = 1.5, left 10 and width 33, left becomes 15 and right becomes qRound(64.5) = 65,
        // so the width is 50.
        const int left = qRound(x * record.left), top = qRound(y * record.top);
        const int right = qRound(x * (record.left + record.width));
        const int bottom = qRound(y * (record.top + record.height));
        // Edges are rounded, not sizes, so neighbouring controls stay flush.
        control->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
    }
}

}  // namespace vuvudi
