#pragma once

#include <cstddef>
#include <filesystem>

#include "app/Welcome.h"
#include "support/ClickSupport.h"
#include "vuvudi75/Zavar75V3.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi::test {

// A window opened over the 75-number board, the board started as the start window
// starts it (which also sets its call limit).
template <class Window>
struct OverBoard75 {
    explicit OverBoard75(TestServices& services)
        : t(services),
          board((t.forms().get<Welcome>().Choose75NumberZavar_Click(), t.forms().get<Zavar75V3>())),
          w(t.forms().get<Window>()) {}
    TestServices& t;
    Zavar75V3& board;
    Window& w;
    Window& window() { return w; }
    std::filesystem::path spokenByTheCall;  // the sound of callOne's call
    std::size_t ballsCalled() const { return board.draw.CalledList().size(); }
};

// The same over the 90-number board.
template <class Window>
struct OverBoard90 {
    explicit OverBoard90(TestServices& services)
        : t(services),
          board((t.forms().get<Welcome>().Choose90NumberZavarButton_Click(), t.forms().get<Zavar90>())),
          w(t.forms().get<Window>()) {}
    TestServices& t;
    Zavar90& board;
    Window& w;
    Window& window() { return w; }
    std::filesystem::path spokenByTheCall;  // the sound of callOne's call
    std::size_t ballsCalled() const { return board.draw.List2.size(); }
};

// The same for either board: one ball called, the sound it spoke kept and the sounds
// cleared, so a row can check what its command speaks.
template <class Scene>
void callOne(Scene& s) {
    s.board.CallANumberButton_Click();
    if (!s.t.sound.played.empty()) s.spokenByTheCall = s.t.sound.played.back();
    s.t.sound.played.clear();
}

template <class Scene>
void oneBallCalledAndSpoken(Scene& s) {
    EXPECT_EQ(s.ballsCalled(), 1u);
    EXPECT_EQ(s.t.sound.played.size(), 1u);
}

// After callOne: no new ball, and the ball the call spoke is spoken again.
template <class Scene>
void ballSpokenAgain(Scene& s) {
    oneBallCalledAndSpoken(s);
    EXPECT_FALSE(s.spokenByTheCall.empty()) << "the call spoke nothing";
    if (s.t.sound.played.empty()) return;  // counted above
    EXPECT_EQ(s.t.sound.played.front().string(), s.spokenByTheCall.string());
}

}  // namespace vuvudi::test
