#pragma once

#include <QImage>
#include <array>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

// The wild balls of the last wild call in large type, for the hall. It stays open
// across later calls, and the next wild call fills it again.
class ShowWildNumbers : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "ShowWildNumbers";
    static constexpr const char* kCaption = "Wild Numbers Called";
    explicit ShowWildNumbers(Services& services);

    void Form_Load() override;
    void OKButton_Click();
    // Label `index` shows `ball`, as large as its place allows.
    void showBall(int index, const QString& ball);

    // Rows of four, four and two.
    std::array<Label*, 10> WildNumbLBL{};
    Image* OKButton;

protected:
    // The caller's keys still run the board's commands while this window is in front.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
};

}  // namespace vuvudi
