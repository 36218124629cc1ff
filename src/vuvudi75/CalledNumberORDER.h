#pragma once

#include <QImage>
#include <QStringList>
#include <array>
#include <string>
#include <vector>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

// Every ball called so far in the board's current game, in call order, on 75 places
// in five rows of fifteen. It shows the called list as it was when it opened.
class CalledNumberORDER : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "CalledNumberORDER";
    explicit CalledNumberORDER(Services& services);

    void Form_Load() override;
    // Appends every entry of the board's called list to `destination`.
    void copyListBox(const std::vector<std::string>& source, QStringList& destination);
    void SeeHowManyNumbersAreCalled();
    void GoBackButton_Click();

    std::array<Label*, 75> CallNum{};
    QStringList List2;  // the copy of the board's called list
    QString TotalCallsLBL = QStringLiteral("0");
    Image* GoBackButton;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
};

}  // namespace vuvudi
