#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vuvudi {

// The five columns of the 75-number game, fifteen balls each.
inline constexpr std::array<char, 5> kLetters = {'B', 'I', 'N', 'G', 'O'};
inline constexpr int kBalls75 = 75;

// Column 0..4 of ball 1..75.
constexpr int columnOf(int ball) { return (ball - 1) / 15; }

// "B1" .. "O75"; empty for a number outside 1..75.
std::string ballLabel(int ball);

// The number of a ball label ("N42" -> 42), 0 when the text is not a ball label
// whose letter matches its number.
int ballNumber(std::string_view label);

// Index 0..4 of a column letter, -1 for any other character.
int letterIndex(char letter);

// The 25 cells of a card or pattern: 5 x column + row, columns B..O = 0..4, rows
// 0..4 from the top; 12 is the free centre.
constexpr int cellIndex(int column, int row) { return 5 * column + row; }
constexpr int cellColumn(int cell) { return cell / 5; }
constexpr int cellRow(int cell) { return cell % 5; }
inline constexpr int kCells = 25;
inline constexpr int kFreeCell = 12;

}  // namespace vuvudi
