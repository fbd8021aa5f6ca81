// Time from the start of a program until its first top-level window is mapped,
// seen from outside the process: the X server is asked every POLL_MS
// milliseconds for the viewable children of the root window and their
// _NET_WM_PID. The program is ended with SIGTERM after each run.
//
//   startup_probe [--runs N] [--poll-ms MS] [--settle-ms MS] -- PROGRAM [ARGS...]
//
// Prints every run and the median, in milliseconds.
#include <xcb/xcb.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    // Interns the atom, creating it if the server does not have it. Gives XCB_ATOM_NONE when no
    // reply comes; the reply is freed in both cases.
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return atom;
}

// True when a viewable child of the root window carries the process id.
bool windowMapped(xcb_connection_t *c, xcb_window_t root, xcb_atom_t pidAtom, pid_t pid)
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    // All requests are sent before any reply is read, so the check costs about one round trip
    // instead of two per window.
    std::vector<xcb_get_window_attributes_cookie_t> attributes(static_cast<size_t>(count));
    std::vector<xcb_get_property_cookie_t> pids(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        attributes[size_t(i)] = xcb_get_window_attributes(c, children[i]);
        // Asks for one 32-bit CARDINAL. Below, only a value of exactly 4 bytes can match the pid.
        pids[size_t(i)] = xcb_get_property(c, 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    }
    bool found = false;
    for (int i = 0; i < count; ++i) {
        xcb_get_window_attributes_reply_t *a =
            xcb_get_window_attributes_reply(c, attributes[size_t(i)], nullptr);
        xcb_get_property_reply_t *p = xcb_get_property_reply(c, pids[size_t(i)], nullptr);
        // Replies are still taken and freed after a match, so every cookie sent above is consumed.
        if (!found && a && p && a->map_state == XCB_MAP_STATE_VIEWABLE &&
            xcb_get_property_value_length(p) == 4 &&
            *static_cast<const uint32_t *>(xcb_get_property_value(p)) == uint32_t(pid))
            found = true;
        std::free(a);
        std::free(p);
    }
    std::free(tree);
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 7;
    int pollMs = 2;
    int settleMs = 300;
    int i = 1;
    // Parsing stops at "--", or at the first other argument, which then starts the program; an
    // option given without its value also ends parsing and is taken as the program. Values are
    // clamped: runs and poll-ms to at least 1, settle-ms to at least 0. A non-number, which atoi
    // reads as 0, therefore becomes 1, 1 or 0.
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--poll-ms" && i + 1 < argc)
            pollMs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--settle-ms" && i + 1 < argc)
            settleMs = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--") {
            ++i;
            break;
        } else
            break;
    }
    if (i >= argc) {
        std::fprintf(stderr, "usage: startup_probe [--runs N] [--poll-ms MS] -- PROGRAM [ARGS]\n");
        return 2;
    }
    char **program = argv + i;

    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Steps to the screen the display names: screen 1 is one step past the first.
    for (int s = 0; s < screenNumber; ++s)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;
    const xcb_atom_t pidAtom = internAtom(c, "_NET_WM_PID");

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        // The clock starts before fork, so each time includes forking and exec.
        const Clock::time_point start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execvp(program[0], program);
            // Exits with 127 when exec fails; the parent then sees the child end and reports that
            // no window was shown.
            _exit(127);
        }
        if (pid < 0)
            return 2;
        bool shown = false;
        // Each pass checks for the window first, then reaps the child without blocking. The
        // resolution is about pollMs plus the time of the query.
        while (!shown) {
            shown = windowMapped(c, root, pidAtom, pid);
            if (shown)
                break;
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "the program ended before showing a window\n");
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        times.push_back(ms);
        std::printf("run %d: %.1f ms\n", run + 1, ms);
        std::fflush(stdout);
        // Lets the program finish its start before it is asked to end.
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        // The blocking wait reaps the child, so each run starts after the previous one has ended.
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    xcb_disconnect(c);
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("median time to the mapped window: %.1f ms (min %.1f, max %.1f, %d runs)\n",
                sorted[sorted.size() / 2], sorted.front(), sorted.back(), runs);
    return 0;
}
