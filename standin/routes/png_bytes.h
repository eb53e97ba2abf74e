// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>

#include <functional>

namespace Standin {

struct Rgb
{
    quint8 r = 0, g = 0, b = 0;
};

// An 8-bit RGB PNG of the size, each pixel from the function (the stand-in draws its demo
// pictures without a graphics library).
QByteArray rgbPng(int width, int height, const std::function<Rgb(int x, int y)> &pixel);

} // namespace Standin
