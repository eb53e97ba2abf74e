// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The asset resources travel with this library; the resource compiler's object files register
// them when the program starts.
namespace MvAssets {
int anchor = 0;
}
