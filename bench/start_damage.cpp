// The start as the user sees it: an X client that starts a program and
// watches the screen change through the DAMAGE extension, from fork to the
// last change before the screen stays quiet (timed by the X server's own
// stamp on that change). It times a floor program (the
// least a Qt program needs to show one picture) and the program in turns, on
// the same display, and reports both and their ratio. bench/start_damage.sh
// gives it a private X server with a window manager.
//
//   start_damage [--runs N] [--quiet MS] [--pointer X,Y] [--trace] [--json FILE]
//                FLOOR [ARGS...] -- PROGRAM [ARGS...]
//
// --runs: starts of each (45; with 7 or 15 a round's ratio moved by up to 0.1
// from round to round on a machine shared with other work);
// --quiet: how long the screen must stay unchanged for a start to be over
// (1000 ms); --pointer: where the pointer rests meanwhile (240,180, off the
// main screen's hot spots, whose animation would never let it rest);
// --trace: every change of every run.
#include "bench/outside.h"
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <xcb/xfixes.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using outside::nowMs;
using outside::Reply;
using outside::start;
using outside::stop;

struct Change {
    double at; // ms after fork
    xcb_rectangle_t area;
};

struct Run {
    double last = -1; // the last change before the quiet, ms after fork
    double mapped = -1; // the first window mapped
    std::vector<Change> changes;
    bool ok = false;
};

class Screen {
public:
    bool open(std::string &error)
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c)) {
            error = "cannot connect to the X server (DISPLAY)";
            return false;
        }
        const xcb_query_extension_reply_t *ext = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!ext || !ext->present) {
            error = "the X server has no DAMAGE extension";
            return false;
        }
        m_damageEvent = ext->first_event;
        // DAMAGE needs both versions asked before it answers.
        Reply<xcb_xfixes_query_version_reply_t> fixes(
            xcb_xfixes_query_version_reply(m_c, xcb_xfixes_query_version(m_c, 5, 0), nullptr));
        Reply<xcb_damage_query_version_reply_t> damage(
            xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        if (!fixes || !damage) {
            error = "DAMAGE or XFIXES did not answer";
            return false;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        // Raw rectangles: every change is reported, none is folded into an earlier one.
        xcb_damage_create(m_c, xcb_generate_id(m_c), m_root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_c);
        return true;
    }

    ~Screen()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }

    void pointerTo(int x, int y)
    {
        xcb_warp_pointer(m_c, XCB_NONE, m_root, 0, 0, 0, 0, int16_t(x), int16_t(y));
        sync();
    }

    // The X server stamps each change with its own clock, the same monotonic
    // clock in whole milliseconds: that time does not wait for this client to
    // be scheduled. A stamp that does not fit (another clock) leaves the time
    // the event came.
    static double serverTime(double received, xcb_timestamp_t stamp)
    {
        const auto lag = uint32_t(uint32_t(int64_t(received)) - stamp);
        return lag < 1000 ? double(int64_t(received) - lag) : received;
    }

    // Events until `until` (ms, steady clock): changes (when they came, when
    // they were made) and maps (when they came).
    // Answers false when the connection broke.
    template <typename OnChange, typename OnMap> bool wait(double until, OnChange onChange, OnMap onMap)
    {
        for (;;) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
                const double t = nowMs();
                const uint8_t type = e->response_type & 0x7f;
                if (type == m_damageEvent + XCB_DAMAGE_NOTIFY) {
                    const auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(e);
                    onChange(t, serverTime(t, d->timestamp), d->area);
                } else if (type == XCB_MAP_NOTIFY) {
                    onMap(t);
                }
                std::free(e);
            }
            if (xcb_connection_has_error(m_c))
                return false;
            const double left = until - nowMs();
            if (left <= 0)
                return true;
            pollfd p { xcb_get_file_descriptor(m_c), POLLIN, 0 };
            poll(&p, 1, int(left) + 1);
        }
    }

    // Waits until the screen has not changed for `quietMs`, at most `limitMs`.
    void settle(double quietMs, double limitMs)
    {
        const double start = nowMs();
        double last = start;
        for (;;) {
            const double until = std::min(last + quietMs, start + limitMs);
            const auto changed = [&](double t, double, xcb_rectangle_t) { last = t; };
            if (!wait(until, changed, [](double) {}))
                return;
            if (nowMs() >= start + limitMs || last + quietMs <= nowMs())
                return;
        }
    }

private:
    void sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
};

Run timeOne(Screen &screen, const std::vector<char *> &argv, double quietMs, double limitMs)
{
    Run r;
    // What the last program left (its window going) is over first.
    screen.settle(300, 5000);
    const double t0 = nowMs();
    const pid_t pid = start(argv);
    if (pid < 0)
        return r;
    double last = -1;
    bool broken = false;
    for (;;) {
        const double from = last < 0 ? t0 : last;
        const double until = std::min(from + quietMs, t0 + limitMs);
        broken = !screen.wait(
            until,
            [&](double t, double made, xcb_rectangle_t area) {
                last = t;
                r.changes.push_back({ made - t0, area });
            },
            [&](double t) {
                if (r.mapped < 0)
                    r.mapped = t - t0;
            });
        if (broken || nowMs() >= t0 + limitMs || (last >= 0 && last + quietMs <= nowMs()))
            break;
    }
    const bool running = waitpid(pid, nullptr, WNOHANG) == 0;
    stop(pid);
    r.last = r.changes.empty() ? -1 : r.changes.back().at;
    r.ok = !broken && running && last >= 0 && last + quietMs <= t0 + limitMs;
    return r;
}

bool fullScreen(const xcb_rectangle_t &a)
{
    return a.width >= 800 && a.height >= 600;
}

std::string describe(const Run &r)
{
    std::string full;
    for (const Change &c : r.changes)
        if (fullScreen(c.area))
            full += (full.empty() ? "" : " ") + std::to_string(int(c.at + 0.5));
    char line[200];
    std::snprintf(line, sizeof line, "%7.1f  mapped %6.1f  %3zu changes  full screen at [%s]", r.last,
        r.mapped, r.changes.size(), full.c_str());
    return line;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void usage()
{
    std::fprintf(stderr,
        "usage: start_damage [--runs N] [--quiet MS] [--pointer X,Y] [--trace] [--json FILE]\n"
        "                    FLOOR [ARGS...] -- PROGRAM [ARGS...]\n");
}

}

int main(int argc, char **argv)
{
    int runs = 45;
    double quietMs = 1000;
    int px = 240, py = 180;
    bool trace = false;
    const char *json = nullptr;
    int i = 1;
    for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; ++i) {
        const std::string a = argv[i];
        if (a == "--trace")
            trace = true;
        else if (i + 1 >= argc)
            break;
        else if (a == "--runs")
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--quiet")
            quietMs = std::max(100, std::atoi(argv[++i]));
        else if (a == "--pointer")
            std::sscanf(argv[++i], "%d,%d", &px, &py);
        else if (a == "--json")
            json = argv[++i];
        else
            break;
    }
    std::vector<char *> floorArgs, programArgs;
    for (bool program = false; i < argc; ++i) {
        if (!program && std::strcmp(argv[i], "--") == 0)
            program = true;
        else
            (program ? programArgs : floorArgs).push_back(argv[i]);
    }
    if (floorArgs.empty() || programArgs.empty()) {
        usage();
        return 2;
    }
    floorArgs.push_back(nullptr);
    programArgs.push_back(nullptr);

    Screen screen;
    std::string error;
    if (!screen.open(error)) {
        std::fprintf(stderr, "start_damage: %s\n", error.c_str());
        return 1;
    }
    screen.pointerTo(px, py);

    const double limitMs = 30000;
    std::vector<double> floorMs, programMs;
    std::printf("%-4s %-8s %s\n", "run", "who", "fork -> last change (ms)");
    for (int run = 1; run <= runs; ++run) {
        // In turns, so that both see the same moment of a shared machine.
        for (int who = 0; who < 2; ++who) {
            const Run r = timeOne(screen, who ? programArgs : floorArgs, quietMs, limitMs);
            const char *name = who ? "program" : "floor";
            std::printf("%-4d %-8s %s%s\n", run, name, describe(r).c_str(), r.ok ? "" : "  FAILED");
            if (trace)
                for (const Change &c : r.changes)
                    std::printf("       %8.1f  %4d,%-4d %4ux%-4u\n", c.at, c.area.x, c.area.y, c.area.width,
                        c.area.height);
            std::fflush(stdout);
            if (r.ok)
                (who ? programMs : floorMs).push_back(r.last);
        }
    }
    const double floor = median(floorMs), program = median(programMs);
    const double ratio = floor > 0 ? program / floor : 0;
    std::printf("\nmedian over %zu / %zu runs: floor %.1f ms, program %.1f ms, ratio %.2f (target <= 1.5)\n",
        floorMs.size(), programMs.size(), floor, program, ratio);
    if (json) {
        if (FILE *f = std::fopen(json, "w")) {
            const auto list = [f](const std::vector<double> &v) {
                for (size_t k = 0; k < v.size(); ++k)
                    std::fprintf(f, "%s%.1f", k ? ", " : "", v[k]);
            };
            std::fprintf(f, "{\n  \"floor_ms\": [");
            list(floorMs);
            std::fprintf(f, "],\n  \"program_ms\": [");
            list(programMs);
            std::fprintf(f,
                "],\n  \"floor_median_ms\": %.1f,\n  \"program_median_ms\": %.1f,\n  \"ratio\": %.3f,\n"
                "  \"target_ratio\": 1.5\n}\n",
                floor, program, ratio);
            std::fclose(f);
        }
    }
    return floorMs.empty() || programMs.empty() ? 1 : 0;
}
