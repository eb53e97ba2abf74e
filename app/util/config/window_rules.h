// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QSize>

#include <chrono>

namespace Mv::Platform {
class WindowManager;
}

// How the window fits the sign-in frame and the hall.
namespace Tools {

inline constexpr QSize LoginWindowSize{750, 436};
inline constexpr QSize HallWindowSize{1400, 750};

// A window smaller than the hall size becomes exactly the hall size, resizable, with the hall
// size as its minimum, and is centred a second later; a large enough window is left alone.
QCoro::Task<> resizeHallWindow(Mv::Platform::WindowManager &window,
                               std::chrono::milliseconds centreDelay = std::chrono::seconds(1));

// A window more than 20 pixels wider or taller than the sign-in size is brought back to it and
// fixed, and centred a second later; anything up to 770 x 456 keeps its size.
QCoro::Task<> resizeLoginWindow(Mv::Platform::WindowManager &window,
                                std::chrono::milliseconds centreDelay = std::chrono::seconds(1));

} // namespace Tools
