// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "helper_common.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QUrl>

#include <cstdio>

namespace HelperStandin {

bool isLoopbackHost(const QString &host)
{
    QString name = host.trimmed().toLower();
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    if (name == QLatin1String("localhost"))
        return true;
    QHostAddress address;
    return address.setAddress(name) && address.isLoopback();
}

std::optional<QString> fileUnder(const QString &root, const QString &encodedPath)
{
    const QString relative = QUrl::fromPercentEncoding(encodedPath.toUtf8());
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')) || relative.contains(QLatin1Char('\\'))
        || relative.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return std::nullopt;
    const QString base = QFileInfo(root).canonicalFilePath();
    const QFileInfo file(QDir(base).filePath(relative));
    const QString target = file.canonicalFilePath();
    // The canonical path resolves links, so a link pointing out of the folder is refused too.
    if (base.isEmpty() || target.isEmpty() || !target.startsWith(base + QLatin1Char('/')) || !file.isFile())
        return std::nullopt;
    return target;
}

std::optional<quint16> portFrom(const QString &text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok);
    if (!ok || value == 0 || value > 65535)
        return std::nullopt;
    return quint16(value);
}

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace HelperStandin
