// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QtGlobal>

// The Material Design swatch entries the shared views and helpers draw with (ARGB).
namespace Material {

inline constexpr quint32 Indigo = 0xFF3F51B5; // indigo 500, also the theme's primary colour
inline constexpr quint32 Red = 0xFFF44336;    // red 500
inline constexpr quint32 Orange = 0xFFFF9800; // orange 500
inline constexpr quint32 Green = 0xFF4CAF50;  // green 500
inline constexpr quint32 Grey300 = 0xFFE0E0E0;
inline constexpr quint32 Grey600 = 0xFF757575;

} // namespace Material
