// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "placeholder_plugins.h"

#include <QFileDialog>

// Shows Qt's file dialogs and answers an update check with a logged warning that names the feed.
// The dialogs have no parent window and block the caller until they are closed.
void FeedAutoUpdater::checkForUpdates()
{
    qWarning("update check: no update client on this platform yet (feed %s)", qPrintable(m_feed.toString()));
}

QStringList DialogFilePicker::pickFiles(const QString &title, const QStringList &patterns, bool multiple)
{
    // Patterns "*.png" and "*.jpg" become the one filter "*.png *.jpg"; no patterns means no
    // filter.
    const QString filter = patterns.isEmpty() ? QString() : patterns.join(QLatin1Char(' '));
    if (multiple)
        return QFileDialog::getOpenFileNames(nullptr, title, {}, filter);
    const QString file = QFileDialog::getOpenFileName(nullptr, title, {}, filter);
    // A cancelled dialog gives an empty string, returned as an empty list, not as a list holding
    // an empty path.
    return file.isEmpty() ? QStringList() : QStringList{file};
}

QString DialogFilePicker::pickFolder(const QString &title)
{
    return QFileDialog::getExistingDirectory(nullptr, title);
}

QString DialogFilePicker::pickSaveFile(const QString &title, const QString &suggestedName)
{
    return QFileDialog::getSaveFileName(nullptr, title, suggestedName);
}
