/*
 * Stores sets of pattern cells as bits of a uint32 and sets of letter columns as bits of a uint8.
 * Bit n stands for cell or column n. Everything that builds a set is constexpr, so tables such as
 * the presets are made at compile time, and a throw inside parse then stops the build. insert and
 * contains ignore values out of range, and fromBits masks off bits at kCells and above, so bits_
 * never holds a cell outside the pattern.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BallLabel.h"

namespace vuvudi {

// A set of CellIndex values (0..24) of a five-by-five pattern.
class CellSet {
public:
    constexpr CellSet() = default;

    // Cells written as the tables write them: "0, 3, 5, 9-15, 19, 20, 23"; "" is
    // the empty set. A malformed text fails to compile where it is constant.
    static constexpr CellSet parse(std::string_view text) {
        CellSet set;
        size_t i = 0;
        // Reads one run of digits. With no digit present, or a value of kCells or more, it throws.
        auto number = [&]() {
            if (i >= text.size() || text[i] < '0' || text[i] > '9') throw "cell number expected";
            int n = 0;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') n = 10 * n + (text[i++] - '0');
            if (n >= kCells) throw "cell number out of range";
            return n;
        };
        auto blanks = [&]() {
            while (i < text.size() && text[i] == ' ') ++i;
        };
        blanks();
        while (i < text.size()) {
            const int first = number();
            int last = first;
            // A range adds every cell from first to last, so "9-15" gives seven cells. A reversed
            // range such as "5-3" adds none.
            if (i < text.size() && text[i] == '-') {
                ++i;
                last = number();
            }
            // For example, "0, 3-5" sets bits 0, 3, 4 and 5, which gives 1+8+16+32 = 57.
            for (int c = first; c <= last; ++c) set.bits_ |= 1u << c;
            blanks();
            // After a number or range only a comma may follow. A trailing comma such as "0, " is
            // accepted, because the loop ends there.
            if (i < text.size()) {
                if (text[i] != ',') throw "comma expected";
                ++i;
                blanks();
            }
        }
        return set;
    }

    static constexpr CellSet all() { return fromBits((1u << kCells) - 1); }
    static constexpr CellSet fromBits(std::uint32_t bits) {
        CellSet set;
        set.bits_ = bits & ((1u << kCells) - 1);
        return set;
    }

    // The range test comes first, so no shift is ever made by a negative amount or by kCells or
    // more.
    constexpr bool contains(int cell) const { return cell >= 0 && cell < kCells && (bits_ >> cell) & 1u; }
    constexpr void insert(int cell) {
        if (cell >= 0 && cell < kCells) bits_ |= 1u << cell;
    }
    constexpr int count() const {
        int n = 0;
        for (int c = 0; c < kCells; ++c) n += contains(c) ? 1 : 0;
        return n;
    }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr std::uint32_t bits() const { return bits_; }
    constexpr CellSet operator|(CellSet other) const { return fromBits(bits_ | other.bits_); }

    std::vector<int> cells() const {
        std::vector<int> out;
        for (int c = 0; c < kCells; ++c)
            if (contains(c)) out.push_back(c);
        return out;
    }

    // Comparing bits_ is enough, since every path keeps only valid bits.
    constexpr bool operator==(const CellSet&) const = default;

private:
    std::uint32_t bits_ = 0;
};

// A set of the letter columns B, I, N, G, O (0..4).
class ColumnSet {
public:
    constexpr ColumnSet() = default;

    // Letters written as text: "N", "BO", "ING"; "" is the empty set.
    static constexpr ColumnSet parse(std::string_view letters) {
        ColumnSet set;
        for (char c : letters) {
            int column = -1;
            // A letter's column is its position in kLetters, so a repeated letter such as "BB"
            // gives the same set as "B".
            for (int k = 0; k < 5; ++k)
                if (kLetters[k] == c) column = k;
            if (column < 0) throw "letter B, I, N, G or O expected";
            set.bits_ |= static_cast<std::uint8_t>(1u << column);
        }
        return set;
    }

    constexpr bool contains(int column) const { return column >= 0 && column < 5 && (bits_ >> column) & 1u; }
    constexpr void insert(int column) {
        if (column >= 0 && column < 5) bits_ |= static_cast<std::uint8_t>(1u << column);
    }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr int count() const {
        int n = 0;
        for (int c = 0; c < 5; ++c) n += contains(c) ? 1 : 0;
        return n;
    }
    // The letters in the order B, I, N, G, O, e.g. "ING".
    std::string letters() const {
        std::string out;
        // The letters come out in column order whatever the order they were given in, so
        // parse("GN").letters() is "NG".
        for (int c = 0; c < 5; ++c)
            if (contains(c)) out.push_back(kLetters[c]);
        return out;
    }

    constexpr bool operator==(const ColumnSet&) const = default;

private:
    std::uint8_t bits_ = 0;
};

}  // namespace vuvudi
