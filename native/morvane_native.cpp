// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "morvane_native.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#define MV_EXPORT __attribute__((visibility("default")))

// A library built on purpose out of step (tests) overrides its own hash.
#ifndef MV_NATIVE_LIBRARY_HASH
#define MV_NATIVE_LIBRARY_HASH MV_NATIVE_CONTENT_HASH
#endif

namespace {

std::mutex posterMutex;
MvNativePoster poster = nullptr;
void *posterContext = nullptr;
std::atomic_bool appReady{false};

void post(int64_t port, const std::vector<uint8_t> &bytes)
{
    std::lock_guard lock(posterMutex);
    if (poster)
        poster(port, bytes.data(), bytes.size(), posterContext);
}

bool readText(const uint8_t *data, size_t size, std::string &out)
{
    int32_t length = 0;
    if (size < sizeof length)
        return false;
    std::memcpy(&length, data, sizeof length);
    if (length < 0 || size_t(length) > size - sizeof length)
        return false;
    out.assign(reinterpret_cast<const char *>(data + sizeof length), size_t(length));
    return true;
}

std::vector<uint8_t> writeText(const std::string &text)
{
    const auto length = int32_t(text.size());
    std::vector<uint8_t> out(sizeof length + text.size());
    std::memcpy(out.data(), &length, sizeof length);
    std::memcpy(out.data() + sizeof length, text.data(), text.size());
    return out;
}

// A port is free when a listening socket can take it on every address, the way a helper
// program started on it would.
bool portIsFree(uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    const bool free = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return free;
}

} // namespace

extern "C" {

MV_EXPORT int32_t mv_native_content_hash(void)
{
    return MV_NATIVE_LIBRARY_HASH;
}

MV_EXPORT void mv_native_connect(MvNativePoster newPoster, void *context)
{
    std::lock_guard lock(posterMutex);
    poster = newPoster;
    posterContext = context;
}

MV_EXPORT int mv_native_call_async(int32_t callId, const uint8_t *data, size_t size, int64_t replyPort)
{
    {
        std::lock_guard lock(posterMutex);
        if (!poster)
            return -1;
    }
    switch (callId) {
    case MV_NATIVE_INIT_APP:
        std::thread([replyPort] {
            appReady = true;
            post(replyPort, {});
        }).detach();
        return 0;
    case MV_NATIVE_PORT_IS_FREE: {
        uint16_t port = 0;
        if (size < sizeof port)
            return -1;
        std::memcpy(&port, data, sizeof port);
        std::thread([replyPort, port] { post(replyPort, {uint8_t(portIsFree(port) ? 1 : 0)}); }).detach();
        return 0;
    }
    default:
        return -1;
    }
}

MV_EXPORT uint8_t *mv_native_call_sync(int32_t callId, const uint8_t *data, size_t size, size_t *outSize)
{
    if (callId != MV_NATIVE_GREET)
        return nullptr;
    std::string name;
    if (!readText(data, size, name))
        name = "stranger";
    const auto bytes = writeText("Hello, " + name + "! The companion library is " + (appReady ? "ready." : "loaded."));
    auto *out = static_cast<uint8_t *>(std::malloc(bytes.size()));
    std::memcpy(out, bytes.data(), bytes.size());
    *outSize = bytes.size();
    return out;
}

MV_EXPORT void mv_native_free(uint8_t *buffer)
{
    std::free(buffer);
}

} // extern "C"
