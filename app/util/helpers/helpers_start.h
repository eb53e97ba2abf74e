// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The helpers' start, above their shells and the media server, which it starts both of.
namespace Tools {

// The helpers' part of the foundation start, after Tools::init: the helpers' output lines go to
// the log (once per process), and the live-view page the robot serves is written (not waited for).
void initHelpers();

} // namespace Tools
