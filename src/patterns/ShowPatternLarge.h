#pragma once

#include <QImage>
#include <array>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

// The current pattern shown large on an empty card, for the players to see which
// cells win. It shows a copy of the board's previews taken when the board last
// opened it and changes nothing outside itself.
class ShowPatternLarge : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "ShowPatternLarge";
    static constexpr const char* kCaption = "BIG PATTERN";
    explicit ShowPatternLarge(Services& services);

    Image* BlankCard;
    std::array<Image*, 25> Red{};  // Red1 .. Red25: Red[i] marks CellIndex i
    Image* NoB;
    Image* NoI;
    Image* NoN;
    Image* NoG;
    Image* NoO;
    Image* GoBack;

    // The column overlay of a letter 0..4 (B..O).
    Image* overlay(int column) const;

    void Form_Load() override;
    void GoBack_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
};

}  // namespace vuvudi
