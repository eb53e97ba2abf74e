// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Starts a program and prints, in milliseconds, the time from its start to its first window shown
// on the X display (the first top-level window mapped), then ends it. With --painted it also
// prints, after it, the time until that window shows controls: the first time its picture holds
// more than a few colours (a plain background and a band are not controls; text and icons are).
// It prints "-" there when that did not happen within ten seconds. With --painted a third figure
// follows: the processor time (user and system, every thread) the program had used when its
// controls were first seen painted, and a fourth: its resident memory then, in KiB. The fifth and
// sixth are the time and the processor time just before the picture that showed the controls was
// asked for: the frame was painted between the two moments, so each pair bounds its figure (the
// program may go on working while the picture is taken and looked at). With MV_WATCH_SMAPS set to a file name, the program's memory
// map at that moment (without --painted: when its window is shown) is copied there from
// /proc/<pid>/smaps, to tell its resident memory apart by mapping. With MV_WATCH_THEN set to a
// shell command, that command runs at the same moment, before the program is ended, with the
// program's process id in MV_WATCH_PID (the start-up's ordering file asks a profiler for its
// figures so). MV_WATCH_TIMEOUT_MS changes the ten seconds (a program run under a profiler).
// With --painted and MV_WATCH_SETTLE_MS set, the program is left running that many milliseconds
// after its controls were seen, and two more figures follow: its processor time and its resident
// memory then (what the start goes on doing once the frame is up).
//     first_frame_watch [--painted] <program> [arguments...]
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// More distinct colours than this in the window's picture: controls are painted.
constexpr std::size_t PlainColours = 8;

bool showsControls(xcb_connection_t *connection, xcb_window_t window)
{
    const auto geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return false;
    const auto image = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
        nullptr);
    std::free(geometry);
    if (!image)
        return false;
    const uint8_t *data = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    // Runs of 64 pixels like the last colour seen are passed over whole, in a loop the compiler
    // turns into vector instructions: a plain picture, the one asked for most often, is looked at
    // in a fraction of a millisecond whatever the window's size (the hall's 1400 by 750 pixels:
    // 0.2-0.5 ms against 3.6 ms counted into a set), so that a large window is looked at as often
    // as a small one.
    uint32_t colours[PlainColours + 1];
    std::size_t count = 0;
    uint32_t previous = 0;
    const int pixels = length / 4;
    constexpr int Run = 64;
    for (int at = 0; at < pixels && count <= PlainColours;) {
        if (count > 0 && pixels - at >= Run) {
            uint32_t differs = 0;
            for (int i = 0; i < Run; ++i) {
                uint32_t pixel;
                std::memcpy(&pixel, data + 4 * (at + i), 4);
                differs |= (pixel ^ previous) & 0xFFFFFFu;
            }
            if (differs == 0) {
                at += Run;
                continue;
            }
        }
        for (const int stop = std::min(pixels, at + Run); at < stop && count <= PlainColours; ++at) {
            uint32_t pixel;
            std::memcpy(&pixel, data + 4 * at, 4);
            pixel &= 0xFFFFFFu;
            if (count > 0 && pixel == previous)
                continue;
            previous = pixel;
            if (std::find(colours, colours + count, pixel) == colours + count)
                colours[count++] = pixel;
        }
    }
    std::free(image);
    return count > PlainColours;
}

// The processor time in milliseconds the process has used so far (its threads, living and ended),
// read from its processor-time clock to the nanosecond: the clock ticks of /proc/<pid>/stat come
// in steps of 10 ms, a third of what a small window takes. -1 when it cannot be read.
double cpuMs(pid_t pid)
{
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0)
        return -1;
    return double(used.tv_sec) * 1000.0 + double(used.tv_nsec) / 1e6;
}

// The process's resident memory in KiB (VmRSS); -1 when it cannot be read.
long residentKiB(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", int(pid));
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Copies the process's memory map to the file named by MV_WATCH_SMAPS, when it is set.
void copyMemoryMap(pid_t pid)
{
    const char *target = std::getenv("MV_WATCH_SMAPS");
    if (!target || !*target)
        return;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/smaps", int(pid));
    std::ifstream in(path, std::ios::binary);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
}

// Runs the command named by MV_WATCH_THEN, when it is set, with the program's id in MV_WATCH_PID.
void runThen(pid_t pid)
{
    const char *command = std::getenv("MV_WATCH_THEN");
    if (!command || !*command)
        return;
    setenv("MV_WATCH_PID", std::to_string(pid).c_str(), 1);
    if (std::system(command) != 0)
        std::fprintf(stderr, "first_frame_watch: MV_WATCH_THEN failed\n");
}

// How long to wait for the window's controls to be painted, in milliseconds.
double timeoutMs()
{
    const char *value = std::getenv("MV_WATCH_TIMEOUT_MS");
    const double ms = value ? std::strtod(value, nullptr) : 0;
    return ms > 0 ? ms : 10000;
}

} // namespace

int main(int argc, char **argv)
{
    int first = 1;
    const bool painted = argc > 1 && std::strcmp(argv[1], "--painted") == 0;
    if (painted)
        ++first;
    if (argc <= first) {
        std::fprintf(stderr, "usage: first_frame_watch [--painted] <program> [arguments...]\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "first_frame_watch: no X display\n");
        return 2;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::perror("first_frame_watch: exec");
        _exit(127);
    }
    int status = 0;
    double shownMs = -1;
    xcb_window_t shown = 0;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_MAP_NOTIFY) {
            shownMs = msSince(start);
            shown = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            std::free(event);
            break;
        }
        std::free(event);
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "first_frame_watch: the program ended before showing a window\n");
            return 1;
        }
    }
    double controlsMs = -1;
    double controlsCpuMs = -1;
    long controlsKiB = -1;
    double beforeMs = -1;
    double beforeCpuMs = -1;
    if (painted && shown) {
        const double limit = timeoutMs();
        while (msSince(start) < limit) {
            // The picture is taken after this moment and before the next: the frame with
            // controls was painted between the two.
            const double askedMs = msSince(start);
            const double askedCpuMs = cpuMs(child);
            if (showsControls(connection, shown)) {
                beforeMs = askedMs;
                beforeCpuMs = askedCpuMs;
                controlsMs = msSince(start);
                controlsCpuMs = cpuMs(child);
                controlsKiB = residentKiB(child);
                copyMemoryMap(child);
                runThen(child);
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    if (!painted) {
        copyMemoryMap(child);
        runThen(child);
        std::printf("%.1f\n", shownMs);
    } else if (controlsMs < 0)
        std::printf("%.1f - - - - -\n", shownMs);
    else {
        std::printf("%.1f %.1f %.1f %ld %.1f %.1f", shownMs, controlsMs, controlsCpuMs, controlsKiB, beforeMs,
                    beforeCpuMs);
        if (const char *settle = std::getenv("MV_WATCH_SETTLE_MS")) {
            const double until = controlsMs + std::atof(settle);
            while (msSince(start) < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::printf(" %.1f %ld", cpuMs(child), residentKiB(child));
        }
        std::printf("\n");
    }
    std::fflush(stdout);
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
    xcb_disconnect(connection);
    return shownMs < 0 ? 1 : 0;
}
