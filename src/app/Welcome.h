#pragma once

#include <QStringList>

#include "artwork/WelcomePictures.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

// The start window: choose the 75- or the 90-number game, start it, open its card
// printing window, or end the program.
class Welcome : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "Welcome";
    explicit Welcome(Services& services);

    void Form_Load() override;
    void Form_QueryUnload() override;

    void SwitchGameButton_Click();
    void ChoosebingoGame();
    void StartZavarButton_Click();
    void Choose75NumberZavar_Click();
    void Choose90NumberZavarButton_Click();
    void PrintZavarPatternButton_Click();
    void Exit_Click();
    void UnloadAllForms(const QString& keepName);

    // The windows the exit command closes first, in this order.
    static const QStringList& exitOrder();

    // The chosen game, "75Zavar" or "90Zavar".
    QString BingGameLBL = QStringLiteral("Zavar Game Choosen");
    // The choices still to come, taken from the front.
    QStringList ZavarGameList;

    PictureBox* GameOptions;
    Image* GameHeader;
    Image* Choose75NumberZavar;
    Image* Choose90NumberZavarButton;
    Image* StartZavarButton;
    Image* SwitchGameButton;
    Image* PrintZavarPatternButton;
    Image* Exit;

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A picture of the window: pre-made, or drawn when the file cannot be used.
    QImage startPicture(const QString& name, QSize size);
    // Gives `image` the start picture `name` at its own size.
    void setStartPicture(Image* image, const QString& name);

    // The pictures read as the window opens lie together in one block.
    artwork::PictureMemory pictureMemory_{artwork::welcomePictureBytes({"Choose90"})};
    QImage background_;
    bool exiting_ = false;
    bool everShown_ = false;
};

}  // namespace vuvudi
