#pragma once

#include <QTest>

#include "platform/widgets/Forms.h"
#include "support/WindowSupport.h"
#include "vuvudi90/Zavar90.h"

namespace vuvudi::test {

// Number n (1..90) for a scripted draw from `left` numbers: Int(r x left) picks the
// item at that position, whatever the shuffle made of the list.
inline double pickAt(int position, int left) {
    return (position + 0.5) / left;
}

// The indexes of the shown members of a family.
template <class Family>
std::vector<int> shownOf(const Family& family) {
    std::vector<int> indexes;
    for (std::size_t i = 0; i < family.size(); ++i)
        if (Form::shown(family[i])) indexes.push_back(static_cast<int>(i));
    return indexes;
}

inline int tilesShown(const Zavar90& b) {
    return static_cast<int>(shownOf(b.BoardNumber).size());
}

struct Board90Fixture {
    Board90Fixture() : b(t.forms().get<Zavar90>()) {}
    TestServices t;
    Zavar90& b;
};

}  // namespace vuvudi::test
