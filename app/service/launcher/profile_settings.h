// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/fbrowser_model.h"

#include <QString>
#include <QStringList>

// What a launch hands to the helper: the profile's settings file and the helper's command line.
namespace ProfileSettings {

// A uuid may name folders: only letters, digits, "-" and "_", 1 to 64 of them.
bool validUuid(const QString &uuid);

// The profile's data folder (the media folder + "/" + uuid) and its settings file.
QString dataFolder(const QString &uuid);
QString settingsFile(const QString &uuid);

// The time zone and language the browser shows: the profile's own, else the proxy's location's
// (the language only when chosen automatically), else the defaults.
QString timezoneOf(const FBrowserModel &profile);
QString languageOf(const FBrowserModel &profile);

// setting.yaml: one "key: value" a line, each value a JSON scalar (valid YAML). Holds the browser
// program, the data folder, the start page, the proxy, time zone, language, location, seed, fonts,
// cookies, window switches, icon and name.
QString settingsText(const FBrowserModel &profile, const QString &browserProgram, const QString &iconPath);
// Written private to the user (it holds the cookies); false when it could not be.
bool writeSettings(const QString &path, const QString &text);

// The helper's arguments: its control port and its settings file.
QStringList helperArguments(int controlPort, const QString &settingsPath);

// 15 to 49 draws from the font list, each font once, joined by ",".
QString drawFonts(const QStringList &fonts);
// A fingerprint seed from 1 to 2^31 - 1.
qint64 drawSeed();

} // namespace ProfileSettings
