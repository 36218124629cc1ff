#pragma once

#include <QImage>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

// Explains the wild-number game; its OK arms the game on the 75-number board, its
// close box leaves it as it was.
class WildNumberZavarInfo : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "WildNumberZavarInfo";
    static constexpr const char* kCaption = "Wild Number Zavar - Introduction";
    explicit WildNumberZavarInfo(Services& services);

    void Form_Load() override;
    void OKButton_Click();

    Image* OKButton;

protected:
    // A call made while the window is open is an ordinary call: the board's keys work.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
};

}  // namespace vuvudi
