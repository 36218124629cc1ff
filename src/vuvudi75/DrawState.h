#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Random.h"

namespace vuvudi {

// The game in play on the 75-number board: the pool of balls still to call, the
// balls called in call order, the call counter and limit, and the current, last and
// previous ball.
//
// The two lists change only through the operations below, and every change ends
// with one call of the change listener, so the window can keep its number board in
// line with the lists whatever moved the balls. Invariant kept by every operation:
// the pool holds each ball at most once and never a called ball (an operation that
// could break it says so).
class DrawState {
public:
    // Texts that stand for "no ball".
    static constexpr const char* kNoCurrent = "Current Number";
    static constexpr const char* kNoLast = "Last Number";
    static constexpr const char* kNoPrevious = "None";

    // The call counter and limit are decimal texts, read as their leading number
    // (the design texts read as 0).
    std::string NumberOFCallsLBL = "Number OF Calls";  // CallCounter
    std::string MaxCallNumLBL = "MAX NumberOF Calls";  // CallLimit
    std::string CurrentNumberLBL = kNoCurrent;         // ball of the last draw
    std::string LastNumberLBL = kNoLast;               // what the next call shows as previous
    std::string LastNumberLBL2 = kNoLast;              // previous ball of the call in progress

    enum class Outcome { LimitReached, PoolEmpty, Drawn };

    const std::vector<std::string>& UncalledList() const { return pool_; }
    const std::vector<std::string>& CalledList() const { return called_; }
    bool inPool(std::string_view ball) const;
    bool isCalled(std::string_view ball) const;

    int callCount() const;
    int callLimit() const;
    void setCallCount(int count) { NumberOFCallsLBL = std::to_string(count); }
    void setCallLimit(int limit) { MaxCallNumLBL = std::to_string(limit); }
    // Letter exclusion lowers the limit by 15, calling the letter again raises it.
    void changeCallLimit(int delta) { setCallLimit(callLimit() + delta); }

    // Whether a letter (0..4 for B..O) is out of play: its balls taken out of the
    // pool and its 15 counted off the limit, by the letter's exclusion or by a
    // built-in pattern. Calling the letter again, a new game and a restore put it
    // back in play. What the toggles show is not read.
    bool letterOut(int column) const { return exclusion(column) != 0; }
    // Which taking-out holds a letter out of play: a number no earlier taking-out on
    // this board had, so a mark of one never matches a later one; 0 in play.
    int exclusion(int column) const { return column >= 0 && column < 5 ? exclusion_[column] : 0; }

    // Whether the previous ball of the call in progress names a ball.
    bool hasPreviousBall() const;

    // Called after every change of either list.
    void setChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

    // --- The draw -----------------------------------------------------------------
    // The call command's first step: the ball of the preceding call becomes the
    // previous ball.
    void beginCall() { LastNumberLBL2 = LastNumberLBL; }
    // Draws one ball at position Int(r x count) of the pool. Nothing changes when the
    // limit is reached or when the pool is empty: the counter only rises with a ball.
    Outcome CallANumberNOW(Random& random);

    // --- Whole-game operations ----------------------------------------------------
    // The starting state of a freshly loaded board: called list emptied, the 75
    // balls appended to the pool in board order, the generator seeded, counter "0".
    void ResetTheVuvudi(Random& random);
    // A new game: counter "0", called list emptied, pool refilled in board order,
    // generator re-seeded. The limit and the ball labels stay.
    void newGame(Random& random);
    // Every ball back in play: both lists emptied, pool refilled and shuffled,
    // counter "0", no previous ball. The limit stays.
    void restoreAllNumbers(Random& random);

    // Re-seeds the generator and shuffles the pool by two swapping passes.
    void RandomItUp(Random& random);

    // --- Moving balls in and out of the pool ---------------------------------------
    // A letter (0..4 for B..O) out of play: its balls leave the pool, the others
    // keeping their order, and a new taking-out holds it out. The limit is the
    // caller's: restrictions:: decides what each way out of play counts. Returns how
    // many balls left.
    int takeLetterOut(int column);
    // A letter in play again: its balls that are neither in the pool nor called are
    // appended in ball order; returns how many.
    int bringLetterBack(int column);
    // Removes every pool ball for which `drop` is true; returns how many left.
    int removeFromPool(const std::function<bool(const std::string&)>& drop);
    // A pool ball that counts as called without a draw (the wild-number game):
    // appended to the called list and taken out of the pool; the counter does not
    // change. False when the ball is not in the pool.
    bool markCalled(std::string_view ball);

private:
    void changed() {
        if (listener_) listener_();
    }
    std::vector<std::string> pool_;
    std::vector<std::string> called_;
    std::array<int, 5> exclusion_{};
    int lastExclusion_ = 0;
    std::function<void()> listener_;
};

}  // namespace vuvudi
