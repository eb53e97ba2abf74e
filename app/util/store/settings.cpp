// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "settings.h"

#include "util/box/box.h"
#include "util/config/deployment.h"
#include "util/log/secret_mask.h"

#include <QLocale>

namespace Settings {

namespace {

Box *(*boxSource)() = nullptr;

Box *settingsBox()
{
    return boxSource ? boxSource() : nullptr;
}

} // namespace

void setBoxSource(Box *(*source)())
{
    boxSource = source;
}

Box &box()
{
    Box *settings = settingsBox();
    if (!settings)
        throw BoxError(QStringLiteral("the settings box is used before the boxes are open"));
    return *settings;
}

bool isOpen()
{
    return settingsBox() != nullptr;
}

void maskSecret(const QString &value)
{
    SecretMask::addSecret(value);
}

QString netRoute()
{
    return isOpen() ? net.get() : QString();
}

QString systemLanguage()
{
    return QLocale::system().name().section(QLatin1Char('_'), 0, 0);
}

QString systemRegion()
{
    return QLocale::system().name().section(QLatin1Char('_'), -1);
}

QString comfyuiDefault()
{
    const QString host = Deployment::current().comfyuiHost;
    return host.isEmpty() ? QStringLiteral("http://127.0.0.1:8000") : host;
}

Key<qint64> downloadAttempt(const QString &fileMd5)
{
    return {Topic::downloadAttempt(fileMd5), 0};
}

Key<QString> autoFile(const QString &folder, const QString &nameOrUrl)
{
    return {Topic::autoFile(folder, nameOrUrl), QString()};
}

Key<QString> chatLang(const QString &chatKey)
{
    return {Topic::chatLang(chatKey), Computed<QString>{systemLanguage}};
}

Key<QString> chatMeSendLang(const QString &chatKey)
{
    return {Topic::chatMeSendLang(chatKey), Computed<QString>{systemLanguage}};
}

Key<QString> imLang(const Topic::Id &conversationId)
{
    return {Topic::imLang(conversationId), Computed<QString>{systemLanguage}};
}

Key<QString> sitelang(const Topic::Id &visitorId)
{
    return {Topic::sitelang(visitorId), Computed<QString>{systemLanguage}};
}

Key<QString> wslang(const Topic::Id &contactId)
{
    return {Topic::wslang(contactId), Computed<QString>{systemLanguage}};
}

Key<QList<qint64>> websiteUser(const Topic::Id &siteId)
{
    return {Topic::websiteUser(siteId), QList<qint64>()};
}

Key<QList<qint64>> websiteVisitor(const Topic::Id &siteId)
{
    return {Topic::websiteVisitor(siteId), QList<qint64>()};
}

Key<QList<qint64>> websiteVisitorMessage(const Topic::Id &visitorId)
{
    return {Topic::websiteVisitorMessage(visitorId), QList<qint64>()};
}

} // namespace Settings
