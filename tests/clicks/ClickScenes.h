#pragma once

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
};

}  // namespace vuvudi::test
