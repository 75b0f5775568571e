// The program's responses as the user sees them: an X client that gives the
// program input through XTest and watches the screen through DAMAGE, from the
// input to the last change before the screen stays quiet (the X server's own
// stamp on that change). It runs a script of steps in rounds in each of a few
// fresh processes of the program, and beside it a floor program that repaints
// its whole 800 x 600 window on a click, in blocks between the program's
// processes; it reports each timed row's median and 90th percentile, the first
// of its kind in a process apart, and their ratio to the floor's.
// bench/responses.sh gives it a private X server with a window manager, books
// and scripts.
//
//   response_damage [--processes P] [--rounds R] [--floor-clicks F] [--quiet MS]
//                   [--trace] [--json FILE] SCRIPT FLOOR [ARGS...] -- PROGRAM [ARGS...]
//
// SCRIPT has one step a line; `#` starts a comment. A step with a ROW name is
// timed, one without is only done and waited for. The steps after `once` are
// done once after the program has started, those after `round` in every
// round, those after `end` once after the last round. Those after `start` are
// done as the program starts, before its screen has settled; with several
// `start` sections, process P does the ((P - 1) mod count)-th.
//   click X Y [ROW]           a left click
//   dblclick X Y [ROW]        a double click, timed from its second press
//   key NAME [ROW]            Return, Escape, Tab, Up, Down, Next, Prior, Home,
//                             End; Control+NAME holds Control down with it
//   type TEXT                 UTF-8 text typed key by key
//   wait MS
//   ignore X Y W H            changes wholly inside are not responses
//                             (a moving hot spot, a blinking caret); until
//                             `ignore none`
//   memory                    the program's resident memory is reported here
//   pointer X Y               the pointer moved there, nothing waited for
//   press [ROW]               a left click where the pointer is, at once
//   frame X Y RRGGBB          waits for the change that gives the pixel at X Y
//                             that colour (within 24 a channel): the mark
//   at MS                     waits until MS after the mark
// X and Y may be lists A,B,C: the round takes the item of its number.
// Coordinates are the program's 800 x 600 screen: on a larger display they
// are placed where the program shows that screen, scaled to fill the display
// with its shape kept and centred. There the program first asks to switch the
// display; the answer is Enter (yes) once its question has settled.
#include "bench/outside.h"
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <xcb/xfixes.h>
#include <xcb/xproto.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using outside::nowMs;
using outside::Reply;
using outside::start;
using outside::stop;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool holds(const xcb_rectangle_t &a) const
    {
        return a.x >= x && a.y >= y && a.x + a.width <= x + w && a.y + a.height <= y + h;
    }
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
        const xcb_query_extension_reply_t *test = xcb_get_extension_data(m_c, &xcb_test_id);
        if (!test || !test->present) {
            error = "the X server has no XTEST extension";
            return false;
        }
        // DAMAGE needs both versions asked before it answers.
        Reply<xcb_xfixes_query_version_reply_t> fixes(
            xcb_xfixes_query_version_reply(m_c, xcb_xfixes_query_version(m_c, 5, 0), nullptr));
        Reply<xcb_damage_query_version_reply_t> damage(
            xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        if (!fixes || !damage) {
            error = "DAMAGE or XFIXES did not answer";
            return false;
        }
        const xcb_setup_t *setup = xcb_get_setup(m_c);
        const xcb_screen_t *root = xcb_setup_roots_iterator(setup).data;
        m_root = root->root;
        m_width = root->width_in_pixels;
        m_height = root->height_in_pixels;
        m_scale = std::min(m_width / 800.0, m_height / 600.0);
        m_x0 = (m_width - int(std::lround(800 * m_scale))) / 2;
        m_y0 = (m_height - int(std::lround(600 * m_scale))) / 2;
        m_minKey = setup->min_keycode;
        m_maxKey = setup->max_keycode;
        readKeymap();
        // Raw rectangles: every change is reported, none is folded into an earlier one.
        xcb_damage_create(m_c, xcb_generate_id(m_c), m_root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(m_c);
        return true;
    }

    ~Screen()
    {
        if (m_c) {
            restoreKeys();
            xcb_disconnect(m_c);
        }
    }

    // The program's 800 x 600 screen on this display.
    bool scaled() const { return m_width != 800 || m_height != 600; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int toX(int x) const { return m_x0 + int(std::lround((x + 0.5) * m_scale - 0.5)); }
    int toY(int y) const { return m_y0 + int(std::lround((y + 0.5) * m_scale - 0.5)); }
    Rect toScreen(const Rect &r) const
    {
        const int x = m_x0 + int(std::floor(r.x * m_scale)), y = m_y0 + int(std::floor(r.y * m_scale));
        return { x, y, m_x0 + int(std::ceil((r.x + r.w) * m_scale)) - x,
            m_y0 + int(std::ceil((r.y + r.h) * m_scale)) - y };
    }

    void pointerTo(int x, int y)
    {
        xcb_test_fake_input(
            m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, int16_t(toX(x)), int16_t(toY(y)), 0);
        sync();
    }

    // The screen's pixel at (x, y) of the program's screen, as 0xRRGGBB (-1: unknown).
    long pixel(int x, int y)
    {
        Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(m_c,
            xcb_get_image(
                m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(toX(x)), int16_t(toY(y)), 1, 1, ~0u),
            nullptr));
        if (!image || xcb_get_image_data_length(image.get()) < 4)
            return -1;
        uint32_t v = 0;
        std::memcpy(&v, xcb_get_image_data(image.get()), 4);
        return long(v & 0xffffff);
    }

    // Sends the input and answers when it was sent (ms, steady clock).
    double button(bool press)
    {
        xcb_test_fake_input(
            m_c, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        const double t = nowMs();
        xcb_flush(m_c);
        return t;
    }

    // A key by its keysym; a keysym the keyboard lacks is put on a spare key
    // first. `held`, when not 0, is a modifier's keysym held down around it.
    double key(uint32_t keysym, uint32_t held = 0)
    {
        const uint8_t code = keycodeFor(keysym);
        const uint8_t modifier = held ? keycodeFor(held) : 0;
        if (!code || (held && !modifier))
            return -1;
        if (modifier)
            xcb_test_fake_input(m_c, XCB_KEY_PRESS, modifier, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        const double t = nowMs();
        xcb_test_fake_input(m_c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        if (modifier)
            xcb_test_fake_input(m_c, XCB_KEY_RELEASE, modifier, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_c);
        return t;
    }

    // The X server stamps each change with its own clock, the same monotonic
    // clock in whole milliseconds. A stamp that does not fit leaves the time
    // the event came.
    static double serverTime(double received, xcb_timestamp_t stamp)
    {
        const auto lag = uint32_t(uint32_t(int64_t(received)) - stamp);
        return lag < 1000 ? double(int64_t(received) - lag) : received;
    }

    // Changes until `until` (ms, steady clock); false when the connection broke.
    template <typename OnChange> bool wait(double until, OnChange onChange)
    {
        for (;;) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
                const double t = nowMs();
                if ((e->response_type & 0x7f) == m_damageEvent + XCB_DAMAGE_NOTIFY) {
                    const auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(e);
                    onChange(t, serverTime(t, d->timestamp), d->area);
                }
                std::free(e);
            }
            if (xcb_connection_has_error(m_c))
                return false;
            const double left = until - nowMs();
            if (left <= 0)
                return true;
            pollfd p { xcb_get_file_descriptor(m_c), POLLIN, 0 };
            poll(&p, 1, int(std::ceil(left)));
        }
    }

private:
    void sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    void readKeymap()
    {
        const int count = m_maxKey - m_minKey + 1;
        Reply<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
            m_c, xcb_get_keyboard_mapping(m_c, m_minKey, uint8_t(count)), nullptr));
        if (!map)
            return;
        m_perKey = map->keysyms_per_keycode;
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map.get());
        m_syms.assign(syms, syms + size_t(count) * m_perKey);
    }

    uint8_t keycodeFor(uint32_t keysym)
    {
        if (m_perKey == 0)
            return 0;
        const int count = m_maxKey - m_minKey + 1;
        // Unshifted only: the typed texts need no modifiers.
        for (int k = 0; k < count; ++k)
            if (m_syms[size_t(k) * m_perKey] == keysym)
                return uint8_t(m_minKey + k);
        for (int k = count - 1; k >= 0; --k) {
            const auto first = m_syms.begin() + k * m_perKey;
            if (std::all_of(first, first + m_perKey, [](xcb_keysym_t s) { return s == 0; })) {
                std::vector<xcb_keysym_t> syms(m_perKey, keysym);
                xcb_change_keyboard_mapping(m_c, 1, uint8_t(m_minKey + k), m_perKey, syms.data());
                std::copy(syms.begin(), syms.end(), m_syms.begin() + k * m_perKey);
                m_spare.push_back(uint8_t(m_minKey + k));
                sync();
                // The program hears of the new keymap before it hears the key.
                usleep(50000);
                return uint8_t(m_minKey + k);
            }
        }
        return 0;
    }

    void restoreKeys()
    {
        for (uint8_t code : m_spare) {
            std::vector<xcb_keysym_t> none(m_perKey, 0);
            xcb_change_keyboard_mapping(m_c, 1, code, m_perKey, none.data());
        }
        xcb_flush(m_c);
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
    int m_width = 800, m_height = 600, m_x0 = 0, m_y0 = 0;
    double m_scale = 1;
    uint8_t m_damageEvent = 0;
    uint8_t m_minKey = 8, m_maxKey = 255;
    uint8_t m_perKey = 0;
    std::vector<xcb_keysym_t> m_syms;
    std::vector<uint8_t> m_spare;
};

struct Step {
    std::string verb;
    std::vector<int> xs, ys;
    std::string text; // key name, typed text or row
    std::string row;
    Rect area;
    int ms = 0;
    long colour = 0;
};

std::vector<int> numbers(const std::string &list)
{
    std::vector<int> v;
    std::stringstream s(list);
    std::string item;
    while (std::getline(s, item, ','))
        v.push_back(std::atoi(item.c_str()));
    return v;
}

struct Script {
    std::vector<Step> once, round, end;
    std::deque<std::vector<Step>> starts; // a deque: a section's place stays while more are read
};

bool readScript(const char *file, Script &script, std::string &error)
{
    std::ifstream in(file);
    if (!in) {
        error = std::string("cannot read ") + file;
        return false;
    }
    std::vector<Step> *section = &script.round;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (const size_t hash = line.find('#'); hash != std::string::npos && line.rfind("type", 0) != 0)
            line.erase(hash);
        std::stringstream s(line);
        Step st;
        if (!(s >> st.verb))
            continue;
        bool ok = true;
        if (st.verb == "once" || st.verb == "round" || st.verb == "end") {
            section = st.verb == "once" ? &script.once : st.verb == "round" ? &script.round : &script.end;
            continue;
        } else if (st.verb == "start") {
            section = &script.starts.emplace_back();
            continue;
        } else if (st.verb == "pointer" || st.verb == "frame") {
            int x = 0, y = 0;
            ok = bool(s >> x >> y);
            std::string colour;
            if (ok && st.verb == "frame") {
                ok = bool(s >> colour) && colour.size() == 6;
                st.colour = std::strtol(colour.c_str(), nullptr, 16);
            }
            st.xs = { x };
            st.ys = { y };
        } else if (st.verb == "press") {
            s >> st.row;
        } else if (st.verb == "at") {
            ok = bool(s >> st.ms);
        } else if (st.verb == "click" || st.verb == "dblclick") {
            std::string x, y;
            ok = bool(s >> x >> y);
            st.xs = numbers(x);
            st.ys = numbers(y);
            s >> st.row;
            ok = ok && !st.xs.empty() && !st.ys.empty();
        } else if (st.verb == "key") {
            ok = bool(s >> st.text);
            s >> st.row;
        } else if (st.verb == "type") {
            std::getline(s >> std::ws, st.text);
            ok = !st.text.empty();
        } else if (st.verb == "wait") {
            ok = bool(s >> st.ms);
        } else if (st.verb == "ignore") {
            std::string first;
            ok = bool(s >> first);
            if (ok && first != "none") {
                st.area.x = std::atoi(first.c_str());
                ok = bool(s >> st.area.y >> st.area.w >> st.area.h);
            }
        } else if (st.verb != "memory") {
            ok = false;
        }
        if (!ok) {
            error = std::string(file) + ":" + std::to_string(n) + ": cannot read the step";
            return false;
        }
        section->push_back(st);
    }
    // A script of starts alone times only them.
    if (script.round.empty() && script.starts.empty())
        error = std::string(file) + ": no steps for the rounds";
    return !script.round.empty() || !script.starts.empty();
}

uint32_t keysymOf(const std::string &name)
{
    static const std::map<std::string, uint32_t> names {
        { "Return", 0xff0d },
        { "Escape", 0xff1b },
        { "Tab", 0xff09 },
        { "Up", 0xff52 },
        { "Down", 0xff54 },
        { "Prior", 0xff55 },
        { "Next", 0xff56 },
        { "Home", 0xff50 },
        { "End", 0xff57 },
        { "Control", 0xffe3 },
        { "space", 0x20 },
    };
    const auto it = names.find(name);
    return it == names.end() ? 0 : it->second;
}

// The code points of a UTF-8 text.
std::vector<uint32_t> codePoints(const std::string &text)
{
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = uint8_t(text[i]);
        const int n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        uint32_t cp = n == 1 ? c : c & (0x3f >> (n - 1));
        for (int k = 1; k < n && i + k < text.size(); ++k)
            cp = (cp << 6) | (uint8_t(text[i + k]) & 0x3f);
        out.push_back(cp);
        i += n;
    }
    return out;
}

uint32_t keysymOfChar(uint32_t cp)
{
    return cp < 0x100 ? cp : 0x01000000 | cp;
}

struct Samples {
    std::vector<double> warm, first;
    int failed = 0;
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const double at = p * double(v.size() - 1);
    const size_t lo = size_t(at);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - double(lo));
}

long residentKib(pid_t pid, const char *field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + key.size());
    return -1;
}

class Runner {
public:
    Runner(Screen &screen, double quietMs, bool trace)
        : m_screen(screen)
        , m_quiet(quietMs)
        , m_trace(trace)
    {
    }

    // Waits until the screen (outside the ignored areas) has not changed for
    // `quietMs`, at most `limitMs`; answers the last change's stamp (-1: none).
    double settle(double from, double quietMs, double limitMs)
    {
        double last = -1, lastSeen = from;
        for (;;) {
            const double until = std::min(lastSeen + quietMs, from + limitMs);
            const bool alive = m_screen.wait(until, [&](double t, double made, xcb_rectangle_t a) {
                if (ignored(a))
                    return;
                lastSeen = t;
                last = made;
                if (m_trace)
                    std::printf(
                        "        %8.1f  %4d,%-4d %4ux%-4u\n", made - from, a.x, a.y, a.width, a.height);
            });
            const double now = nowMs();
            if (!alive || now >= from + limitMs || lastSeen + quietMs <= now)
                return last;
        }
    }

    void setIgnored(const Rect &r, bool none)
    {
        if (none)
            m_ignored.clear();
        else
            m_ignored.push_back(m_screen.toScreen(r));
    }
    void clearIgnored() { m_ignored.clear(); }

    // Does one step; a timed one answers its time in ms (-1: no change seen), others 0.
    double run(const Step &st, int round)
    {
        const auto pick = [round](const std::vector<int> &v) { return v[size_t(round) % v.size()]; };
        double t0 = -1;
        if (st.verb == "click" || st.verb == "dblclick") {
            m_screen.pointerTo(pick(st.xs), pick(st.ys));
            settle(nowMs(), 60, 1000);
            if (st.verb == "dblclick") {
                m_screen.button(true);
                m_screen.button(false);
                // The first click's own answer, as a user's hand leaves it time for.
                settle(nowMs(), 40, 200);
            }
            t0 = m_screen.button(true);
            m_screen.button(false);
        } else if (st.verb == "key") {
            const size_t plus = st.text.find('+');
            t0 = plus == std::string::npos
                ? m_screen.key(keysymOf(st.text))
                : m_screen.key(keysymOf(st.text.substr(plus + 1)), keysymOf(st.text.substr(0, plus)));
            if (t0 < 0)
                std::fprintf(stderr, "response_damage: no key %s\n", st.text.c_str());
        } else if (st.verb == "type") {
            for (uint32_t cp : codePoints(st.text)) {
                m_screen.key(keysymOfChar(cp));
                settle(nowMs(), 30, 1000);
            }
        } else if (st.verb == "wait") {
            m_screen.wait(nowMs() + st.ms, [](double, double, xcb_rectangle_t) {});
        } else if (st.verb == "ignore") {
            setIgnored(st.area, st.text == "none" || st.area.w == 0);
        } else if (st.verb == "pointer") {
            m_screen.pointerTo(st.xs[0], st.ys[0]);
        } else if (st.verb == "press") {
            t0 = m_screen.button(true);
            m_screen.button(false);
        } else if (st.verb == "frame") {
            awaitColour(st.xs[0], st.ys[0], st.colour);
        } else if (st.verb == "at") {
            m_screen.wait(m_mark + st.ms, [](double, double, xcb_rectangle_t) {});
        }
        if (t0 < 0)
            return 0;
        if (m_trace && !st.row.empty())
            std::printf("      %s (input at %.1f ms of the steady clock)\n", st.row.c_str(), t0);
        const double last = settle(t0, m_quiet, 5000);
        if (st.row.empty())
            return 0;
        return last < 0 ? -1 : std::max(0.0, last - t0);
    }

private:
    // Sets the mark at the change that gives the pixel its colour (at most 30 s).
    void awaitColour(int x, int y, long colour)
    {
        const auto near = [colour](long v) {
            for (int shift = 0; shift < 24; shift += 8)
                if (std::abs(((v >> shift) & 0xff) - ((colour >> shift) & 0xff)) > 24)
                    return false;
            return v >= 0;
        };
        const int sx = m_screen.toX(x), sy = m_screen.toY(y);
        const double from = nowMs();
        m_mark = -1;
        while (m_mark < 0 && nowMs() < from + 30000) {
            const bool alive = m_screen.wait(
                std::min(nowMs() + 100, from + 30000), [&](double, double made, xcb_rectangle_t a) {
                    if (m_mark >= 0 || sx < a.x || sy < a.y || sx >= a.x + a.width || sy >= a.y + a.height)
                        return;
                    if (near(m_screen.pixel(x, y)))
                        m_mark = made;
                });
            if (!alive)
                break;
        }
        if (m_mark < 0) {
            std::fprintf(
                stderr, "response_damage: the pixel at %d,%d never took the colour %06lx\n", x, y, colour);
            m_mark = nowMs();
        }
        if (m_trace)
            std::printf("      the mark, %.1f ms after the frame was awaited\n", m_mark - from);
    }

    bool ignored(const xcb_rectangle_t &a) const
    {
        return std::any_of(m_ignored.begin(), m_ignored.end(), [&a](const Rect &r) { return r.holds(a); });
    }

    Screen &m_screen;
    double m_quiet;
    bool m_trace;
    double m_mark = 0;
    std::vector<Rect> m_ignored;
};

void usage()
{
    std::fprintf(stderr,
        "usage: response_damage [--processes P] [--rounds R] [--floor-clicks F] [--quiet MS] [--trace]\n"
        "                       [--json FILE] SCRIPT FLOOR [ARGS...] -- PROGRAM [ARGS...]\n");
}

}

int main(int argc, char **argv)
{
    int processes = 3, rounds = 8, floorClicks = 20;
    double quietMs = 300;
    bool trace = false;
    const char *json = nullptr;
    int i = 1;
    for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; ++i) {
        const std::string a = argv[i];
        if (a == "--trace")
            trace = true;
        else if (i + 1 >= argc)
            break;
        else if (a == "--processes")
            processes = std::max(1, std::atoi(argv[++i]));
        else if (a == "--rounds")
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--floor-clicks")
            floorClicks = std::max(1, std::atoi(argv[++i]));
        else if (a == "--quiet")
            quietMs = std::max(50, std::atoi(argv[++i]));
        else if (a == "--json")
            json = argv[++i];
        else
            break;
    }
    if (i >= argc) {
        usage();
        return 2;
    }
    const char *scriptFile = argv[i++];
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

    std::string error;
    Script script;
    if (!readScript(scriptFile, script, error)) {
        std::fprintf(stderr, "response_damage: %s\n", error.c_str());
        return 2;
    }
    Screen screen;
    if (!screen.open(error)) {
        std::fprintf(stderr, "response_damage: %s\n", error.c_str());
        return 1;
    }
    Runner runner(screen, quietMs, trace);
    screen.pointerTo(790, 590);

    std::vector<std::string> order; // rows as the script names them
    std::map<std::string, Samples> rows;
    std::vector<const std::vector<Step> *> sections;
    for (const std::vector<Step> &section : script.starts)
        sections.push_back(&section);
    sections.insert(sections.end(), { &script.once, &script.round, &script.end });
    for (const std::vector<Step> *section : sections)
        for (const Step &st : *section)
            if (!st.row.empty() && !rows.count(st.row)) {
                order.push_back(st.row);
                rows[st.row];
            }
    std::vector<double> floorMs;
    std::vector<long> rssKib, peakKib;

    for (int p = 1; p <= processes; ++p) {
        // The floor, on the moment of the machine the program meets next.
        {
            screen.pointerTo(400, 300);
            const pid_t floor = start(floorArgs);
            runner.clearIgnored();
            runner.settle(nowMs(), 500, 10000);
            for (int k = 0; k < floorClicks; ++k) {
                Step click { "click", { 400 }, { 300 }, {}, "floor", {}, 0 };
                const double t = runner.run(click, 0);
                if (t >= 0)
                    floorMs.push_back(t);
            }
            stop(floor);
        }
        runner.clearIgnored();
        runner.settle(nowMs(), 300, 5000);
        const pid_t pid = start(programArgs);
        std::map<std::string, bool> seen;
        const auto steps = [&](const std::vector<Step> &section, int r) {
            for (const Step &st : section) {
                if (st.verb == "memory") {
                    rssKib.push_back(residentKib(pid, "VmRSS"));
                    peakKib.push_back(residentKib(pid, "VmHWM"));
                    continue;
                }
                const double t = runner.run(st, r);
                if (st.row.empty())
                    continue;
                Samples &s = rows[st.row];
                if (t < 0)
                    ++s.failed;
                else
                    (seen[st.row] ? s.warm : s.first).push_back(t);
                seen[st.row] = true;
                if (trace)
                    std::printf("      %-24s %7.1f ms\n", st.row.c_str(), t);
            }
        };
        if (screen.scaled()) {
            // Its question whether to switch the display, answered yes.
            runner.settle(nowMs(), 1000, 30000);
            screen.key(keysymOf("Return"));
        }
        if (!script.starts.empty())
            steps(script.starts[size_t(p - 1) % script.starts.size()], 0);
        // The start is over when the screen has been quiet for a second.
        runner.settle(nowMs(), 1000, 30000);
        steps(script.once, 0);
        for (int r = 0; r < rounds && !script.round.empty(); ++r) {
            if (trace)
                std::printf("process %d round %d\n", p, r + 1);
            steps(script.round, r);
        }
        steps(script.end, rounds - 1);
        if (waitpid(pid, nullptr, WNOHANG) != 0)
            std::fprintf(stderr, "response_damage: the program ended during process %d\n", p);
        stop(pid);
        std::fflush(stdout);
    }

    const double floorMedian = percentile(floorMs, 0.5);
    std::printf("floor: full repaint on a click, median %.1f ms, p90 %.1f ms over %zu clicks\n", floorMedian,
        percentile(floorMs, 0.9), floorMs.size());
    std::printf("%-24s %8s %8s %8s %6s %6s | %-16s %5s\n", "row", "median", "p90", "max", "ratio", "n",
        "first in process", "n");
    for (const std::string &name : order) {
        const Samples &s = rows[name];
        const double med = percentile(s.warm, 0.5);
        std::printf("%-24s %8.1f %8.1f %8.1f %6.2f %6zu | %7.1f / %6.1f %5zu%s\n", name.c_str(), med,
            percentile(s.warm, 0.9), s.warm.empty() ? 0 : *std::max_element(s.warm.begin(), s.warm.end()),
            floorMedian > 0 ? med / floorMedian : 0, s.warm.size(), percentile(s.first, 0.5),
            percentile(s.first, 0.9), s.first.size(),
            s.failed ? ("  (" + std::to_string(s.failed) + " without a change)").c_str() : "");
    }
    for (size_t k = 0; k < rssKib.size(); ++k)
        std::printf("memory at mark %zu: resident %.1f MiB, peak %.1f MiB\n", k + 1, rssKib[k] / 1024.0,
            peakKib[k] / 1024.0);
    if (json) {
        if (FILE *f = std::fopen(json, "w")) {
            std::fprintf(f, "{\n  \"floor_median_ms\": %.2f,\n  \"rows\": {", floorMedian);
            bool firstRow = true;
            for (const std::string &name : order) {
                const Samples &s = rows[name];
                std::fprintf(f,
                    "%s\n    \"%s\": {\"median_ms\": %.2f, \"p90_ms\": %.2f, \"first_median_ms\": %.2f, "
                    "\"first_p90_ms\": %.2f, \"n\": %zu, \"first_n\": %zu, \"failed\": %d}",
                    firstRow ? "" : ",", name.c_str(), percentile(s.warm, 0.5), percentile(s.warm, 0.9),
                    percentile(s.first, 0.5), percentile(s.first, 0.9), s.warm.size(), s.first.size(),
                    s.failed);
                firstRow = false;
            }
            std::fprintf(f, "\n  },\n  \"resident_kib\": [");
            for (size_t k = 0; k < rssKib.size(); ++k)
                std::fprintf(f, "%s%ld", k ? ", " : "", rssKib[k]);
            std::fprintf(f, "]\n}\n");
            std::fclose(f);
        }
    }
    return floorMs.empty() ? 1 : 0;
}
