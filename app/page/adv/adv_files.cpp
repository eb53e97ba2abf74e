// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_files.h"

#include "generated/l10n.h"
#include "kit/ask/ask.h"
#include "kit/ask/file_manager.h"
#include "util/tables/xlsx_reader.h"

#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace AdvFiles {
namespace {

// Holds the set of desktop functions the ad screens call, and cleans file names that come from
// outside. The set is created with the system's functions at first use and lives as long as the
// program; desktop() hands out a reference to it, so a later setDesktop() shows through that
// reference.
Desktop &current()
{
    static Desktop d = systemDesktop();
    return d;
}

} // namespace

Desktop systemDesktop()
{
    return {
        [](QWidget *parent) {
            return Ask::openFile(parent, {S::b13(), QString(), XlsxReader::pickerFilter()});
        },
        [](const QString &path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); },
        [](const QString &path) { showInFileManager(path); },
    };
}

QDBusMessage showItemsCall(const QString &path)
{
    return FileManager::showItemsCall(path);
}

void showInFileManager(const QString &path)
{
    FileManager::showFile(path);
}

const Desktop &desktop()
{
    return current();
}

void setDesktop(Desktop desktop)
{
    const Desktop system = systemDesktop();
    // Gaps are filled from the system's set, not from the one in place before, so an empty Desktop
    // restores the system's functions completely.
    current() = {desktop.pickWorkbook ? desktop.pickWorkbook : system.pickWorkbook,
                 desktop.openFile ? desktop.openFile : system.openFile,
                 desktop.showInFolder ? desktop.showInFolder : system.showInFolder};
}

QString safeName(const QString &stored)
{
    QString name = stored;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    QString out;
    for (const QChar c : std::as_const(name))
        out += (c.unicode() < 32 || QStringLiteral("<>:\"|?*").contains(c)) ? QLatin1Char('_') : c;
    out = out.trimmed();
    // Trailing dots go too, which leaves nothing of "." and "..".
    while (out.endsWith(QLatin1Char('.')))
        out.chop(1);
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        return {};
    return out;
}

} // namespace AdvFiles
