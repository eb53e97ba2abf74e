// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The module that holds the QR encoder (libmorvane_qr.so), opened by support_qr the first time a
// picture is made. It speaks plain C so that it needs nothing of the application.

#include <qrencode.h>

#include <cstring>
#include <memory>

// Encodes size bytes of text as a QR code (error correction M, 8-bit data) and writes its modules
// into out, one byte each (1 dark, 0 light), row by row; returns the code's width in modules.
// Returns 0 when the text cannot be encoded, -1 when out has no room for width * width bytes.
extern "C" __attribute__((visibility("default"))) long morvane_qr_encode(const char *text, unsigned long size,
                                                                           unsigned char *out, unsigned long room)
{
    if (size == 0 || size > 0x7fffffffUL)
        return 0;
    std::unique_ptr<QRcode, void (*)(QRcode *)> code(
        QRcode_encodeData(int(size), reinterpret_cast<const unsigned char *>(text), 0, QR_ECLEVEL_M), QRcode_free);
    if (!code || code->width <= 0)
        return 0;
    const unsigned long width = static_cast<unsigned long>(code->width);
    if (width * width > room)
        return -1;
    for (unsigned long i = 0; i < width * width; ++i)
        out[i] = code->data[i] & 1;
    return long(width);
}
