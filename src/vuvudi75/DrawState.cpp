/*
 * Carries out the draw on plain vectors searched linearly, the pool and the called list. Every
 * operation that moves balls ends with changed(), so the listener gets one notice per operation.
 * The counter and limit are stored as texts and read back through ValInt. The whole-game resets
 * zero the exclusion marks but never lastExclusion_, so each later mark is larger than every
 * earlier one.
 */
#include "vuvudi75/DrawState.h"

#include <algorithm>

#include "platform/BallLabel.h"
#include "platform/Val.h"

namespace vuvudi {

namespace {

void appendBoardOrder(std::vector<std::string>& pool) {
    // Balls 1 to kBalls75 are labelled with ballLabel, so the pool is filled in board order.
    for (int ball = 1; ball <= kBalls75; ++ball) pool.push_back(ballLabel(ball));
}

bool contains(const std::vector<std::string>& list, std::string_view ball) {
    return std::find(list.begin(), list.end(), ball) != list.end();
}

}  // namespace

bool DrawState::inPool(std::string_view ball) const {
    return contains(pool_, ball);
}
bool DrawState::isCalled(std::string_view ball) const {
    return contains(called_, ball);
}

int DrawState::callCount() const {
    return ValInt(NumberOFCallsLBL);
}
int DrawState::callLimit() const {
    return ValInt(MaxCallNumLBL);
}

bool DrawState::hasPreviousBall() const {
    return LastNumberLBL2 != kNoLast && LastNumberLBL2 != kNoPrevious && !LastNumberLBL2.empty();
}

DrawState::Outcome DrawState::CallANumberNOW(Random& random) {
    // The limit is checked before the pool, so a reached limit is reported even when the pool is
    // also empty; a limit text reading as 0 stops every draw.
    if (callLimit() <= callCount()) return Outcome::LimitReached;
    // Without a ball to draw the counter stays: the hall must never see a call count
    // that no number goes with.
    if (pool_.empty()) return Outcome::PoolEmpty;
    setCallCount(callCount() + 1);
    const int n = static_cast<int>(pool_.size());
    // The pick is clamped into 0..n-1, so with a pool of 3 any value returned ends up as position
    // 0, 1 or 2.
    const int p = std::clamp(random.pick(n), 0, n - 1);
    CurrentNumberLBL = pool_[p];
    called_.push_back(pool_[p]);
    // LastNumberLBL takes the drawn ball so the next beginCall turns it into that call's previous
    // ball.
    LastNumberLBL = pool_[p];
    // Erased only after the copies above, since erasing first would shift the next ball into
    // pool_[p].
    pool_.erase(pool_.begin() + p);
    changed();
    return Outcome::Drawn;
}

void DrawState::ResetTheVuvudi(Random& random) {
    called_.clear();
    // Zeroed marks put every letter back in play, while lastExclusion_ keeps counting.
    exclusion_.fill(0);
    appendBoardOrder(pool_);
    random.randomize();
    NumberOFCallsLBL = "0";
    changed();
}

void DrawState::newGame(Random& random) {
    NumberOFCallsLBL = "0";
    called_.clear();
    pool_.clear();
    exclusion_.fill(0);
    appendBoardOrder(pool_);
    random.randomize();
    changed();
}

void DrawState::restoreAllNumbers(Random& random) {
    pool_.clear();
    called_.clear();
    exclusion_.fill(0);
    // Emptied so hasPreviousBall answers false until a later call sets a ball.
    LastNumberLBL2.clear();
    appendBoardOrder(pool_);
    random.randomize();
    random.randomize();  // the shuffle re-seeds once more before its passes
    shuffleTwice(pool_, random);
    NumberOFCallsLBL = "0";
    changed();
}

void DrawState::RandomItUp(Random& random) {
    random.randomize();
    shuffleTwice(pool_, random);
    changed();
}

int DrawState::takeLetterOut(int column) {
    // A column outside 0..4 changes nothing and sends no change notice.
    if (column < 0 || column > 4) return 0;
    exclusion_[column] = ++lastExclusion_;
    const char letter = kLetters[column];
    // Balls are matched by their first character, the column's letter from kLetters.
    return removeFromPool([letter](const std::string& ball) { return !ball.empty() && ball[0] == letter; });
}

int DrawState::bringLetterBack(int column) {
    if (column < 0 || column > 4) return 0;
    exclusion_[column] = 0;
    int added = 0;
    // Column c holds balls 15c+1 to 15c+15, so column 2 gives 31 to 45.
    for (int k = 1; k <= 15; ++k) {
        const std::string ball = ballLabel(15 * column + k);
        // Skipping balls already in the pool or called keeps the invariant; the returned balls go
        // to the end of the pool without a shuffle.
        if (inPool(ball) || isCalled(ball)) continue;
        pool_.push_back(ball);
        ++added;
    }
    changed();
    return added;
}

int DrawState::removeFromPool(const std::function<bool(const std::string&)>& drop) {
    const auto before = pool_.size();
    pool_.erase(std::remove_if(pool_.begin(), pool_.end(), drop), pool_.end());
    // The listener is told even when no ball was removed.
    changed();
    return static_cast<int>(before - pool_.size());
}

bool DrawState::markCalled(std::string_view ball) {
    const auto it = std::find(pool_.begin(), pool_.end(), ball);
    // Only a ball in the pool can be marked, so a called ball is never listed twice.
    if (it == pool_.end()) return false;
    called_.emplace_back(ball);
    pool_.erase(it);
    changed();
    return true;
}

}  // namespace vuvudi
