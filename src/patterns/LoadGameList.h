#pragma once

#include <QImage>
#include <QString>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

// Lists the saved game lists, loads one onto the board and plays its first game, or
// deletes one.
class LoadGameList : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "LoadGameList";
    static constexpr const char* kCaption = "Choose A Game List To Load";
    explicit LoadGameList(Services& services);

    ListBox* GameList;  // the files of the playlist folder
    Image* LoadGameListButton;
    Image* DeleteGameListButton;
    Image* GoBackButton;
    Image* TitleBanner;
    QString GameListNameTXT = QStringLiteral("Text1");  // the chosen file's name
    QString GameListLoadTXT = QStringLiteral("Text1");  // the chosen file's full path

    void Form_Load() override;
    void GameList_Click();
    void LoadGameListButton_Click();
    void DeleteGameListButton_Click();
    void GoBackButton_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshFiles();
    QImage background_;
};

}  // namespace vuvudi
