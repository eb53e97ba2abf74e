// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

// A downloadable component: where its archive comes from, where it is saved and unpacked, the
// file whose presence means "installed", and the archive's expected MD5 digest.
struct Libx
{
    QString name;
    QString url;
    QString savePath;
    QString extraPath;
    QString filePath;
    QString binDir;
    QString md5;

    bool operator==(const Libx &) const = default;
};
