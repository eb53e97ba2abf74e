// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The C ABI of the companion library. Calls are numbered; arguments and results travel as byte
// buffers (texts as a signed 32-bit length and UTF-8 bytes, numbers in the machine's byte order).
// Asynchronous calls post their result through the poster that the host connects; synchronous
// calls return a buffer that the host frees with mv_native_free.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Changes whenever the call table or an encoding changes; the host refuses a library whose hash
// differs from the one it was built with.
#define MV_NATIVE_CONTENT_HASH 0x4D560101

enum MvNativeCall {
    MV_NATIVE_GREET = 1,
    MV_NATIVE_INIT_APP = 2,
    MV_NATIVE_PORT_IS_FREE = 5,
};

// Called, possibly from another thread, with the reply port of the call and its result bytes.
// The bytes are valid only during the call.
typedef void (*MvNativePoster)(int64_t replyPort, const uint8_t *data, size_t size, void *context);

int32_t mv_native_content_hash(void);
void mv_native_connect(MvNativePoster poster, void *context);
// Returns 0 when the call was accepted, -1 for an unknown call id or when no poster is connected.
int mv_native_call_async(int32_t callId, const uint8_t *data, size_t size, int64_t replyPort);
// Returns a buffer of *outSize bytes (NULL for an unknown call id).
uint8_t *mv_native_call_sync(int32_t callId, const uint8_t *data, size_t size, size_t *outSize);
void mv_native_free(uint8_t *buffer);

#ifdef __cplusplus
}
#endif
