#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/WindowSupport.h"

// Clicks as the user makes them: a press and a release given to the window at a point,
// so the window system decides which control gets them. A control left unconnected, or
// lying under another picture, then fails its row.
namespace vuvudi::test {

// Whether a control answers the mouse: one of its click signals has a listener, or it
// shows the pointing hand that promises one.
bool answersClicks(const QWidget& control);

// The part of `control` the window shows: inside every container on the way and
// inside the window; empty when the control or a container is hidden.
QRect visibleRect(const QWidget& window, const QWidget& control);

// Whether a click at `spot` (window coordinates) lands on `control` or on a part of it.
bool landsOn(QWidget& window, const QWidget& control, QPoint spot);

// The controls of `window` that a user sees and can click: shown, inside the window,
// answering clicks, and on top at their centre (a control lying wholly under another
// is no more seen than a hidden one).
std::vector<QWidget*> clickableControls(QWidget& window);

// A control told apart for a message: its class, picture or words, place in the window.
std::string describe(const QWidget& window, const QWidget& control);

// What a click at `spot` lands on, for a message.
std::string whatIsAt(QWidget& window, QPoint spot);

// Shows the window as the user sees it, ready for clicks.
void showForClicks(QWidget& window);

// Presses and releases the left button on the window at `spot` (window coordinates),
// then lets the event loop run.
void clickWindowAt(QWidget& window, QPoint spot);

// Row `row` of a list, or its row that reads `text`, in the list's coordinates: a
// click there picks the row.
QRect listRow(const QWidget& list, int row);
QRect listRow(const QWidget& list, const QString& text);

// The program folder's files as a test found them; restore() puts them back and
// removes what was added, so each row starts from the same files.
class FolderState {
public:
    explicit FolderState(std::filesystem::path root);
    void restore() const;

private:
    std::filesystem::path root_;
    std::map<std::filesystem::path, std::string> files_;            // written files and their content
    std::map<std::filesystem::path, std::filesystem::path> links_;  // installed pictures and sounds
    std::vector<std::filesystem::path> folders_;
};

// Every window closed, the files as they were and the fakes emptied.
void startAfresh(TestServices& t, const FolderState& files);

// Clicks the control at `spot` and reports whether its own click signal went off.
bool clickReaches(QWidget& window, QWidget& control, QPoint spot);

// One clickable control of a window (or a family of like controls) and what its click
// does. A `Scene` is built on the test's services (`Scene(TestServices&)`), opens its
// window and gives it by `window()`.
template <class Scene>
struct ClickRow {
    using Find = std::function<QWidget*(Scene&, int)>;
    using Step = std::function<void(Scene&, int)>;
    using Part = std::function<QRect(const QWidget&)>;

    // The control, as the window names it (for messages).
    std::string name;
    // Members of the family, clicked one after the other in one scene; 1 for a control.
    // A family whose size the scene decides gives `countIn`.
    int count = 1;
    std::function<int(Scene&)> countIn;
    Find control;
    // The effect of the handler, in EXPECTs on the scene.
    Step expect;
    // Brings the scene into a state where the control is shown and its click tells
    // (optional).
    Step arrange;
    // The part of the control clicked, in its own coordinates (all of it by default).
    Part part;

    // One control, found by a function of the scene.
    ClickRow(std::string name, std::function<QWidget*(Scene&)> find, std::function<void(Scene&)> expect,
             std::function<void(Scene&)> arrange = {}, Part part = {})
        : name(std::move(name)),
          control([find](Scene& s, int) { return find(s); }),
          expect([expect](Scene& s, int) { expect(s); }),
          arrange(arrange ? Step([arrange](Scene& s, int) { arrange(s); }) : Step()),
          part(std::move(part)) {}

    // One control, a member of the window.
    template <class Window, class Control>
    ClickRow(std::string name, Control* Window::*member, std::function<void(Scene&)> expect,
             std::function<void(Scene&)> arrange = {})
        : ClickRow(
              std::move(name), [member](Scene& s) -> QWidget* { return s.window().*member; },
              std::move(expect), std::move(arrange)) {}

    // A family of `count` controls; each step is given the member's index.
    static ClickRow family(std::string name, int count, Find find, Step expect, Step arrange = {}) {
        ClickRow row(std::move(name), std::function<QWidget*(Scene&)>(), std::function<void(Scene&)>());
        row.count = count;
        row.control = std::move(find);
        row.expect = std::move(expect);
        row.arrange = std::move(arrange);
        return row;
    }
    static ClickRow family(std::string name, std::function<int(Scene&)> countIn, Find find, Step expect,
                           Step arrange = {}) {
        ClickRow row = family(std::move(name), 0, std::move(find), std::move(expect), std::move(arrange));
        row.countIn = std::move(countIn);
        return row;
    }
    int members(Scene& scene) const { return countIn ? countIn(scene) : count; }
};

template <class Scene>
using ClickTable = std::vector<ClickRow<Scene>>;

// The simplest scene: the window as its load step leaves it.
template <class Window>
struct OpenedWindow {
    explicit OpenedWindow(TestServices& services) : t(services), w(t.forms().get<Window>()) {}
    TestServices& t;
    Window& w;
    Window& window() { return w; }
};

// Expectations many rows share: a window now on show, a window closed.
template <class Window>
auto opens() {
    return [](auto& s) {
        const Window* w = s.t.forms().template find<Window>();
        EXPECT_TRUE(w && Form::shown(w)) << Window::kFormName << " is not on show";
    };
}
template <class Window>
auto closes() {
    return [](auto& s) { EXPECT_FALSE(s.t.forms().isLoaded(Window::kFormName)) << Window::kFormName; };
}

// Joins tables of the parts of a window into the table of one of its states.
template <class Scene>
ClickTable<Scene> joined(std::initializer_list<ClickTable<Scene>> parts) {
    ClickTable<Scene> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Clicks member `index` of `row` through the window, at the centre of the part of it
// that shows, and checks that the control itself took the click. False when the
// control is not on show, so nothing was clicked.
template <class Scene>
bool clickRow(Scene& scene, const ClickRow<Scene>& row, int index) {
    QWidget& window = scene.window();
    QWidget* control = row.control(scene, index);
    if (!control) {
        ADD_FAILURE() << "no control";
        return false;
    }
    QRect part(control->mapTo(&window, QPoint(0, 0)), control->size());
    if (row.part) {
        const QRect inControl = row.part(*control);
        part = QRect(control->mapTo(&window, inControl.topLeft()), inControl.size());
    }
    const QRect target = part & visibleRect(window, *control);
    if (target.isEmpty()) {
        ADD_FAILURE() << "not on show: " << describe(window, *control);
        return false;
    }
    const QPoint spot = target.center();
    EXPECT_TRUE(landsOn(window, *control, spot))
        << describe(window, *control) << " lies under " << whatIsAt(window, spot);
    EXPECT_TRUE(clickReaches(window, *control, spot)) << "the click never reached " << row.name;
    return true;
}

// Every row in a scene of its own (a family's members share one): open, arrange,
// click through the window, expect. Then, in the scene as it opens, every control a
// user can click must have a row, so a new button without one fails here.
template <class Scene>
void clickEveryControl(const ClickTable<Scene>& rows, const std::function<void(Scene&)>& open = {}) {
    TestServices t;
    const FolderState files(t.installed.path());
    const auto openScene = [&](Scene& scene) {
        showForClicks(scene.window());
        if (open) open(scene);
        processEvents();
    };
    for (const ClickRow<Scene>& row : rows) {
        SCOPED_TRACE(row.name);
        startAfresh(t, files);
        Scene scene(t);
        openScene(scene);
        const int members = row.members(scene);
        if (members < 1) ADD_FAILURE() << "the scene shows none of the family";
        for (int i = 0; i < members; ++i) {
            std::optional<::testing::ScopedTrace> member;
            if (members > 1) member.emplace(__FILE__, __LINE__, "member " + std::to_string(i));
            if (row.arrange) row.arrange(scene, i);
            if (clickRow(scene, row, i)) row.expect(scene, i);
        }
    }
    startAfresh(t, files);
    Scene scene(t);
    openScene(scene);
    std::vector<QWidget*> named;
    for (const ClickRow<Scene>& row : rows)
        for (int i = 0; i < row.members(scene); ++i) named.push_back(row.control(scene, i));
    for (QWidget* control : clickableControls(scene.window()))
        if (std::find(named.begin(), named.end(), control) == named.end())
            ADD_FAILURE() << "no row clicks " << describe(scene.window(), *control);
    startAfresh(t, files);
}

}  // namespace vuvudi::test
