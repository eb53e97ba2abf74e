// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "config.h"

#include "deployment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace Config {
namespace {

std::function<QString()> &routeReader()
{
    static std::function<QString()> reader;
    return reader;
}

bool proxyRoute()
{
    return route() == QLatin1String("proxy");
}

QString websocketScheme(const QString &host)
{
    QUrl url(host);
    url.setScheme(url.scheme() == QLatin1String("http") ? QStringLiteral("ws") : QStringLiteral("wss"));
    return url.toString();
}

std::optional<Mv::Platform::DisplayData> &cachedDisplay()
{
    static std::optional<Mv::Platform::DisplayData> display;
    return display;
}

} // namespace

void setRouteReader(std::function<QString()> reader)
{
    routeReader() = std::move(reader);
}

bool routeReaderInstalled()
{
    return bool(routeReader());
}

QString route()
{
    const QString value = routeReader() ? routeReader()() : QString();
    return value.isEmpty() ? QStringLiteral("direct") : value;
}

QString apiBase()
{
    const Deployment &d = Deployment::current();
    return (proxyRoute() ? d.apiHost : d.directHost) + QStringLiteral("/b");
}

QString wsUrl()
{
    const Deployment &d = Deployment::current();
    return websocketScheme(proxyRoute() ? d.apiHost : d.directHost) + QStringLiteral("/b");
}

QString downloadBase()
{
    const Deployment &d = Deployment::current();
    return proxyRoute() ? d.downloadHostProxy : d.downloadHostDirect;
}

QString getQiniu()
{
    return QUrl(downloadBase()).host().section(QLatin1Char('.'), 0, 0);
}

QString updateHost()
{
    const Deployment &d = Deployment::current();
    return proxyRoute() ? d.webHost : d.directHost;
}

QString webHost()
{
    return Deployment::current().webHost;
}

QHash<int, QByteArray> &browser()
{
    static QHash<int, QByteArray> frames;
    return frames;
}

QHash<int, QByteArray> &android()
{
    static QHash<int, QByteArray> frames;
    return frames;
}

const QMap<QString, QString> &cnName()
{
    static const QMap<QString, QString> names{
        {QStringLiteral("en"), QStringLiteral("English")},    {QStringLiteral("zh"), QStringLiteral("简体中文")},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt")}, {QStringLiteral("ms"), QStringLiteral("Melayu")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
    };
    return names;
}

Mv::Platform::DisplayData getPrimaryDisplay(const Mv::Platform::DisplayInfo &plugin)
{
    if (!cachedDisplay())
        cachedDisplay() = plugin.primaryDisplay();
    return *cachedDisplay();
}

QString primaryDisplayJson(const Mv::Platform::DisplayInfo &plugin)
{
    const Mv::Platform::DisplayData d = getPrimaryDisplay(plugin);
    const QJsonObject json{{QStringLiteral("width"), d.size.width()},
                           {QStringLiteral("height"), d.size.height()},
                           {QStringLiteral("scale"), d.scale}};
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

void resetPrimaryDisplayForTest()
{
    cachedDisplay().reset();
}

} // namespace Config
