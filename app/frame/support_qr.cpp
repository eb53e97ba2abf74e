// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "support_qr.h"

#include "kit/theme/theme.h"
#include "util/helpers/app_module.h"

#include <QPainter>

#include <vector>

namespace SupportQr {
namespace {

// The QR module's one entry point (support_qr_module.cpp).
using Encode = long (*)(const char *text, unsigned long size, unsigned char *out, unsigned long room);

// The widest code there is (version 40).
constexpr int MaxModules = 177;

} // namespace

QImage picture(const QString &text, int side)
{
    if (side <= 0)
        return {};
    // Looked up once, on the first call with a positive side. The result is kept for the process,
    // a null one included, in which case each later call returns a null image too.
    static const auto encode = reinterpret_cast<Encode>(
        AppModule::entry("libmorvane_qr.so", "morvane_qr_encode", reinterpret_cast<const void *>(&picture)));
    if (!encode)
        return {};
    const QByteArray utf8 = text.toUtf8();
    std::vector<unsigned char> dark(std::size_t(MaxModules) * MaxModules);
    const long width = encode(utf8.constData(), static_cast<unsigned long>(utf8.size()), dark.data(), dark.size());
    // Zero or a negative width is the encoder's failure report; the upper bound keeps the reads
    // below inside the buffer.
    if (width <= 0 || width > MaxModules)
        return {};
    const int modules = int(width);
    constexpr int Quiet = 2; // modules of white around the code
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Theme::QrGround);
    QPainter painter(&image);
    // A code 21 modules wide in a 250 pixel picture gets cells of 250 / (21 + 4) = 10 pixels.
    const double cell = double(side) / (modules + 2 * Quiet);
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x)
            if (dark[std::size_t(y) * modules + x])
                painter.fillRect(QRectF((x + Quiet) * cell, (y + Quiet) * cell, cell + 0.5, cell + 0.5),
                                 Theme::QrModule);
    return image;
}

} // namespace SupportQr
