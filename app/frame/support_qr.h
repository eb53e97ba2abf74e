// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QImage>
#include <QString>

// The support chat's QR picture, made from the configured chat link, so the picture and the link
// can never point at different chats.
namespace SupportQr {

// The QR code of the text with a quiet zone, `side` pixels square; a null image when the text
// cannot be encoded.
QImage picture(const QString &text, int side);

} // namespace SupportQr
