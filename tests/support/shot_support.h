// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The picture programs: screens in the theme and in the language of MV_SHOT_LANG, saved as
// <name>_<language>.png under MV_SHOT_DIR (default: the working folder).
#pragma once

#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "util/store/settings.h"
#include "wait.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <chrono>

namespace MvShot {

// The theme and the language of the pictures, before anything is shown.
inline void applyLook()
{
    Theme::apply(*qApp);
    if (const QString lang = qEnvironmentVariable("MV_SHOT_LANG"); !lang.isEmpty()) {
        Settings::lang.set(lang);
        AppRoot::applyLanguage();
    }
}

// The folder the pictures go to.
inline QDir folder()
{
    return QDir(qEnvironmentVariable("MV_SHOT_DIR", QStringLiteral(".")));
}

// The language the pictures are named after.
inline QString lang()
{
    return qEnvironmentVariable("MV_SHOT_LANG", QStringLiteral("en"));
}

inline QString path(const QString &name)
{
    return folder().filePath(QStringLiteral("%1_%2.png").arg(name, lang()));
}

// The widget as it stands once the window has settled, saved as the file of that name in the
// folder; false when the file was not written.
inline bool saveFile(QWidget *widget, const QString &file, std::chrono::milliseconds settle)
{
    MvTest::spin(settle);
    return widget->grab().save(folder().filePath(file));
}

// The same, saved as <name>_<language>.png.
inline bool save(QWidget *widget, const QString &name, std::chrono::milliseconds settle = std::chrono::milliseconds(600))
{
    MvTest::spin(settle);
    return widget->grab().save(path(name));
}

} // namespace MvShot
