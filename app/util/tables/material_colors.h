// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QtGlobal>

// The Material Design swatch entries the product draws with (ARGB). Widget-free, so that the core's
// colour answers use them too; the views name their roles in util/view/theme.h.
namespace Material {

inline constexpr quint32 Indigo = 0xFF3F51B5; // indigo 500, also the theme's primary colour
inline constexpr quint32 Red = 0xFFF44336;    // red 500
inline constexpr quint32 Orange = 0xFFFF9800; // orange 500
inline constexpr quint32 Green = 0xFF4CAF50;  // green 500
inline constexpr quint32 Grey300 = 0xFFE0E0E0;
inline constexpr quint32 Grey600 = 0xFF757575;
inline constexpr quint32 BlueGrey50 = 0xFFECEFF1;
inline constexpr quint32 BlueGrey100 = 0xFFCFD8DC;
inline constexpr quint32 BlueGrey200 = 0xFFB0BEC5;
inline constexpr quint32 BlueGrey300 = 0xFF90A4AE;
inline constexpr quint32 BlueGrey400 = 0xFF78909C;
inline constexpr quint32 BlueGrey800 = 0xFF37474F;
inline constexpr quint32 BlueGrey900 = 0xFF263238;

} // namespace Material
