/*
 * Exercises the window registry behind t.forms(). get<T>() loads a window hidden on first use and
 * hands back that same object afterwards, and unloading removes it so a later get builds a new
 * one. openForms() lists windows in load order, and a callback runs once the last one goes. Only
 * the user's close of a shown window runs Form_QueryUnload; unloading by code skips it.
 */
#include <gtest/gtest.h>

#include "support/WindowSupport.h"

namespace vuvudi {

// Two small windows that record their load steps.
class ProbeA : public Form {
public:
    static constexpr const char* kFormName = "ProbeA";
    explicit ProbeA(Services& s) : Form(s, kFormName) {}
    // Counts Form_Load calls, so loading the same instance a second time would show as 2.
    void Form_Load() override { ++loads; }
    int loads = 0;
    int state = 0;
};
class ProbeB : public Form {
public:
    static constexpr const char* kFormName = "ProbeB";
    explicit ProbeB(Services& s) : Form(s, kFormName) {}
    void Form_QueryUnload() override { ++userCloses; }
    int userCloses = 0;
};

namespace {

TEST(Forms, FirstAccessLoadsHiddenOnceAndUnloadDiscardsState) {
    test::TestServices t;
    ProbeA& a = t.forms().get<ProbeA>();
    EXPECT_EQ(a.loads, 1);
    EXPECT_TRUE(a.isHidden());
    a.state = 7;
    EXPECT_EQ(&t.forms().get<ProbeA>(), &a);
    EXPECT_EQ(a.loads, 1);
    a.Unload();
    EXPECT_EQ(t.forms().find<ProbeA>(), nullptr);
    // Pending events run before the next get, which returns a fresh window: state is 0 again and
    // it has one load of its own.
    test::processEvents();
    ProbeA& again = t.forms().get<ProbeA>();
    EXPECT_EQ(again.state, 0);
    EXPECT_EQ(again.loads, 1);
}

TEST(Forms, ListsOpenWindowsInLoadOrderAndTellsWhenTheLastCloses) {
    test::TestServices t;
    int ended = 0;
    t.forms().setOnLastUnloaded([&] { ++ended; });
    t.forms().get<ProbeB>();
    t.forms().get<ProbeA>();
    auto open = t.forms().openForms();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0]->formName(), "ProbeB");
    EXPECT_EQ(open[1]->formName(), "ProbeA");
    t.forms().unload("ProbeB");
    EXPECT_EQ(ended, 0);
    t.forms().unload("ProbeA");
    EXPECT_EQ(ended, 1);
}

TEST(Forms, OnlyTheUsersCloseRunsTheWindowsOwnCloseStep) {
    test::TestServices t;
    ProbeB& b = t.forms().get<ProbeB>();
    b.Show();
    b.close();
    EXPECT_EQ(b.userCloses, 1);
    EXPECT_FALSE(t.forms().isLoaded("ProbeB"));
    ProbeB& b2 = t.forms().get<ProbeB>();
    t.forms().unload(&b2);
    EXPECT_EQ(b2.userCloses, 0);
}

}  // namespace
}  // namespace vuvudi
