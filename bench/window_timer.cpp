// Starts a program and watches the screen for its window, for bench/startup_time.sh:
// prints the milliseconds from the start until the window titled TITLE is mapped, until
// its content is complete (the first look at it that equals its look at the end), the
// processor time the program had used when its window was mapped (which other work on
// the machine disturbs less than the elapsed time), and the program's peak memory in
// kB once it waits with its window up.
//   window_timer TITLE PROGRAM
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

std::string titleOf(Display* display, Window window) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(display, window, &name) && name) title = name;
    if (name) XFree(name);
    return title;
}

// A fingerprint of the window's pixels; 0 when they cannot be read yet.
std::size_t look(Display* display, Window window, unsigned width, unsigned height) {
    XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return 0;
    const std::size_t hash =
        std::hash<std::string_view>{}(std::string_view(image->data, std::size_t(image->bytes_per_line) * height));
    XDestroyImage(image);
    return hash;
}

// Processor time the process has run, from the scheduler's own count.
double cpuMs(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = -1e6;
    schedstat >> ns;
    return ns / 1e6;
}

long peakKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_timer TITLE PROGRAM\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_timer: no display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSync(display, False);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    Window window = 0;
    double mapped = -1, cpu = -1;
    while (!window && nowMs() - start < 30000) {
        if (!XPending(display)) {
            usleep(200);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && titleOf(display, event.xmap.window) == argv[1]) {
            mapped = nowMs() - start;
            cpu = cpuMs(pid);
            window = event.xmap.window;
        }
    }
    if (!window) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::fprintf(stderr, "window_timer: the window did not appear\n");
        return 1;
    }
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    const unsigned w = attributes.width, h = attributes.height;
    // Look at the window until it has stood still for a while.
    std::vector<std::pair<double, std::size_t>> looks;
    while (nowMs() - start < mapped + 500) {
        looks.emplace_back(nowMs() - start, look(display, window, w, h));
        usleep(1000);  // leave the screen to the program
    }
    const std::size_t last = looks.back().second;
    double complete = looks.back().first;
    for (const auto& [at, hash] : looks)
        if (hash == last) {
            complete = at;
            break;
        }
    const long peak = peakKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.1f %.1f %.1f %ld\n", mapped, complete, cpu, peak);
    return 0;
}
