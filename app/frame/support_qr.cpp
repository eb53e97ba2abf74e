// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "support_qr.h"

#include <QPainter>

#include <memory>

#include <qrencode.h>

namespace SupportQr {

QImage picture(const QString &text, int side)
{
    const QByteArray utf8 = text.toUtf8();
    std::unique_ptr<QRcode, void (*)(QRcode *)> code(
        QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
    if (!code || side <= 0)
        return {};
    const int modules = code->width;
    constexpr int Quiet = 2; // modules of white around the code
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const double cell = double(side) / (modules + 2 * Quiet);
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x)
            if (code->data[y * modules + x] & 1)
                painter.fillRect(QRectF((x + Quiet) * cell, (y + Quiet) * cell, cell + 0.5, cell + 0.5), Qt::black);
    return image;
}

} // namespace SupportQr
