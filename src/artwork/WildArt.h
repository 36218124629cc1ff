#pragma once

#include <QImage>
#include <QSize>

// The pictures of the wild-number game: its two windows, their OK button and the
// badge the board shows at the wild call.
namespace vuvudi::artwork {

// A gold star in `size`, ready to stand beside words.
QImage wildStar(QSize size);
// The board's badge over the current ball: a star beside the word Wild.
QImage wildBadge(QSize size);
// A green button face with the word OK.
QImage okButton(QSize size);
// The introduction window: the title with its star and the rules of the game.
QImage wildIntroductionBackground(QSize size);
// The wild numbers window: the title with its star and the line above the balls.
QImage wildNumbersBackground(QSize size);

}  // namespace vuvudi::artwork
