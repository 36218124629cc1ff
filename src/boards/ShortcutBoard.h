#pragma once

#include "boards/ShortcutKeys.h"
#include "platform/ProgramFolder.h"

namespace vuvudi {

// What a board offers its shortcut editor and letter picker: its keys, the pictures
// that show them on the board, and the save to the key files both boards share.
class ShortcutBoard {
public:
    virtual ShortcutKeys& keys() = 0;
    // The board's pictures of one command's key.
    virtual void showKeyPictures(int command) = 0;
    // The board's pictures of every key it answers.
    virtual void showAllKeyPictures() = 0;
    virtual void SaveAllOfTheKeyboardShortcuts() = 0;

    // Settles the keys with the files as they are now (ShortcutKeys::settleWithFiles);
    // a key that moved shows its pictures at once.
    void settleKeysWithFiles(const ProgramFolder& folder) {
        if (keys().settleWithFiles(folder)) showAllKeyPictures();
    }

protected:
    ~ShortcutBoard() = default;
};

}  // namespace vuvudi
