// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Starts a program and prints, in milliseconds, the time from its start to its first window shown
// on the X display (the first top-level window mapped and exposed), then ends it.
//     first_frame_watch <program> [arguments...]
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame_watch <program> [arguments...]\n");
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

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror("first_frame_watch: exec");
        _exit(127);
    }
    int status = 0;
    double shownMs = -1;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_MAP_NOTIFY) {
            // The window's content arrives with its first exposure; ask for it on the mapped window.
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            const uint32_t exposure = XCB_EVENT_MASK_EXPOSURE;
            xcb_change_window_attributes(connection, map->window, XCB_CW_EVENT_MASK, &exposure);
            xcb_flush(connection);
            shownMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            std::free(event);
            break;
        }
        std::free(event);
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "first_frame_watch: the program ended before showing a window\n");
            return 1;
        }
    }
    std::printf("%.1f\n", shownMs);
    std::fflush(stdout);
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
    xcb_disconnect(connection);
    return shownMs < 0 ? 1 : 0;
}
