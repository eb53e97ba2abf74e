// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QtGlobal>

// The Material Design swatch entries the product draws with (ARGB). Widget-free, so that the core's
// colour answers use them too; the views name their roles in kit/theme/theme.h.
namespace Material {

inline constexpr quint32 Indigo = 0xFF3F51B5; // indigo 500, also the theme's primary colour
inline constexpr quint32 Indigo50 = 0xFFE8EAF6;
inline constexpr quint32 Indigo100 = 0xFFC5CAE9;
inline constexpr quint32 Indigo300 = 0xFF7986CB;
inline constexpr quint32 Red = 0xFFF44336; // red 500
inline constexpr quint32 Red50 = 0xFFFFEBEE;
inline constexpr quint32 Red600 = 0xFFE53935;
inline constexpr quint32 Red700 = 0xFFD32F2F;
inline constexpr quint32 Orange = 0xFFFF9800; // orange 500
inline constexpr quint32 Orange700 = 0xFFF57C00;
inline constexpr quint32 Amber600 = 0xFFFFB300;
inline constexpr quint32 Green = 0xFF4CAF50; // green 500
inline constexpr quint32 Green50 = 0xFFE8F5E9;
inline constexpr quint32 Green600 = 0xFF43A047;
inline constexpr quint32 Green700 = 0xFF388E3C;
inline constexpr quint32 Green900 = 0xFF1B5E20;
inline constexpr quint32 Teal = 0xFF009688; // teal 500
inline constexpr quint32 Teal50 = 0xFFE0F2F1;
inline constexpr quint32 Teal100 = 0xFFB2DFDB;
inline constexpr quint32 Blue = 0xFF2196F3; // blue 500
inline constexpr quint32 Blue600 = 0xFF1E88E5;
inline constexpr quint32 Blue700 = 0xFF1976D2;
inline constexpr quint32 BlueA200 = 0xFF448AFF;
inline constexpr quint32 Grey200 = 0xFFEEEEEE;
inline constexpr quint32 Grey300 = 0xFFE0E0E0;
inline constexpr quint32 Grey500 = 0xFF9E9E9E;
inline constexpr quint32 Grey600 = 0xFF757575;
inline constexpr quint32 Grey700 = 0xFF616161;
inline constexpr quint32 Grey900 = 0xFF212121;
inline constexpr quint32 BlueGrey50 = 0xFFECEFF1;
inline constexpr quint32 BlueGrey100 = 0xFFCFD8DC;
inline constexpr quint32 BlueGrey200 = 0xFFB0BEC5;
inline constexpr quint32 BlueGrey300 = 0xFF90A4AE;
inline constexpr quint32 BlueGrey400 = 0xFF78909C;
inline constexpr quint32 BlueGrey = 0xFF607D8B; // blue grey 500
inline constexpr quint32 BlueGrey600 = 0xFF546E7A;
inline constexpr quint32 BlueGrey700 = 0xFF455A64;
inline constexpr quint32 BlueGrey800 = 0xFF37474F;
inline constexpr quint32 BlueGrey900 = 0xFF263238;

} // namespace Material
