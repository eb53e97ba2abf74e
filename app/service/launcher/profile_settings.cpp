// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "profile_settings.h"

#include "launcher_options.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>

namespace ProfileSettings {
namespace {

constexpr int FewestFonts = 15;
constexpr int MostFonts = 49;

QString scalar(const QJsonValue &value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

bool validUuid(const QString &uuid)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return pattern.match(uuid).hasMatch();
}

QString dataFolder(const QString &uuid)
{
    return Tools::mediaPath() + QLatin1Char('/') + uuid;
}

QString settingsFile(const QString &uuid)
{
    return dataFolder(uuid) + QStringLiteral("/setting.yaml");
}

QString timezoneOf(const FBrowserModel &profile)
{
    if (!profile.timezone.isEmpty())
        return profile.timezone;
    if (!profile.ipTimezone.isEmpty())
        return profile.ipTimezone;
    return QStringLiteral("America/Chicago");
}

QString languageOf(const FBrowserModel &profile)
{
    if (profile.langsel == QLatin1String("hand"))
        return profile.lang;
    return profile.ipLang.isEmpty() ? profile.lang : profile.ipLang;
}

QString settingsText(const FBrowserModel &p, const QString &browserProgram, const QString &iconPath)
{
    const QString proxy = p.proxy != 0 && p.proxyPort != 0 ? QStringLiteral("127.0.0.1:%1").arg(p.proxyPort)
                                                           : QString();
    const QList<QPair<const char *, QJsonValue>> rows{
        {"browser", browserProgram},
        {"user_data", dataFolder(p.uuid) + QStringLiteral("/user-data")},
        {"name", p.name},
        {"home", p.home},
        {"proxy", proxy},
        {"timezone", timezoneOf(p)},
        {"lang", languageOf(p)},
        {"latitude", p.latitude},
        {"longitude", p.longitude},
        {"fp", p.fp},
        {"fonts", p.fonts},
        {"cookie", p.cookie},
        {"fix_view", p.fixView},
        {"headless", p.headless},
        {"block_source", p.blockSource},
        {"icon", iconPath},
    };
    QString out;
    for (const auto &[key, value] : rows)
        out += QLatin1String(key) + QStringLiteral(": ") + scalar(value) + QLatin1Char('\n');
    return out;
}

bool writeSettings(const QString &path, const QString &text)
{
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) >= 0 && out.commit()
        && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
        return true;
    logger().error(QStringLiteral("cannot write %1: %2").arg(path, out.errorString()));
    return false;
}

QStringList helperArguments(int controlPort, const QString &settingsPath)
{
    return {QStringLiteral("--port=%1").arg(controlPort), QStringLiteral("--settings=") + settingsPath};
}

QString drawFonts(const QStringList &fonts)
{
    if (fonts.isEmpty())
        return {};
    const auto &random = Launcher::options().randomBelow;
    const int draws = FewestFonts + int(random(MostFonts - FewestFonts + 1));
    QStringList chosen;
    for (int i = 0; i < draws; ++i) {
        const QString &font = fonts.at(int(random(quint32(fonts.size()))));
        if (!chosen.contains(font))
            chosen << font;
    }
    return chosen.join(QLatin1Char(','));
}

qint64 drawSeed()
{
    return 1 + qint64(Launcher::options().randomBelow(0x7FFFFFFEu));
}

} // namespace ProfileSettings
