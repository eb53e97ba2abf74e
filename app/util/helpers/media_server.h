// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace Tools {

// Ends the media server this application started before, waits, and starts the installed one in
// the shell "srs" from its own folder with its configuration "./srs.conf". A missing server
// starts nothing. Returns once it has been started.
QCoro::Task<> restartSRS();

// Writes the live-view player page to "webrtc.html" in the server folder, replacing an old one
// that differs (one that holds the page already is left as it is).
// The robot serves it; the live room opens it with ?host=<this computer>&code=<room>.
QCoro::Task<> initWebRTCPlay();

// The page itself (UTF-8).
QByteArray webRtcPlayerPage();

} // namespace Tools
