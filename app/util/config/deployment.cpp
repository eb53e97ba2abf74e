// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "deployment.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

struct Entry
{
    QString Deployment::*field;
    const char *env;
    const char *key;
};

const Entry entries[] = {
    {&Deployment::directHost, "MV_DIRECT_HOST", "direct"},
    {&Deployment::apiHost, "MV_API_HOST", "api"},
    {&Deployment::webHost, "MV_WEB_HOST", "web"},
    {&Deployment::downloadHostDirect, "MV_DOWNLOAD_HOST", "download"},
    {&Deployment::downloadHostProxy, "MV_DOWNLOAD_HOST_PROXY", "download_proxy"},
    {&Deployment::geoHost, "MV_GEO_HOST", "geo"},
    {&Deployment::graphHost, "MV_GRAPH_HOST", "graph"},
    {&Deployment::storeHost, "MV_STORE_HOST", "store"},
    {&Deployment::aiHost, "MV_AI_HOST", "ai"},
    {&Deployment::aiServiceHost, "MV_AI_SERVICE_HOST", "ai_service"},
    {&Deployment::aiWebHost, "MV_AI_WEB_HOST", "ai_web"},
    {&Deployment::comfyuiHost, "MV_COMFYUI_HOST", "comfyui"},
};

QString trimmed(QString host)
{
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}

Deployment &stored()
{
    static Deployment deployment = Deployment::defaults();
    return deployment;
}

} // namespace

Deployment Deployment::defaults()
{
    return {
        QStringLiteral("https://direct.morvane.com"), QStringLiteral("https://api.morvane.com"),
        QStringLiteral("https://www.morvane.com"),    QStringLiteral("https://dl.morvane.com"),
        QStringLiteral("https://dlp.morvane.com"),    QStringLiteral("https://api.ipgeolocation.io"),
        QStringLiteral("https://graph.facebook.com"), QStringLiteral("https://up.morvane.com"),
        QStringLiteral("http://127.0.0.1:11434"),    QStringLiteral("https://ai.morvane.com"),
        QString(),                                   QStringLiteral("http://127.0.0.1:8000"),
    };
}

Deployment Deployment::load(const QString &folder)
{
    Deployment d = defaults();
    const QString file = QDir(folder).filePath(QStringLiteral("morvane.ini"));
    if (!folder.isEmpty() && QFileInfo::exists(file)) {
        QSettings ini(file, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("hosts"));
        for (const Entry &e : entries) {
            const QString value = ini.value(QLatin1String(e.key)).toString();
            if (!value.isEmpty())
                d.*e.field = trimmed(value);
        }
    }
    for (const Entry &e : entries) {
        const QString value = qEnvironmentVariable(e.env);
        if (!value.isEmpty())
            d.*e.field = trimmed(value);
    }
    return d;
}

const Deployment &Deployment::current()
{
    return stored();
}

void Deployment::setCurrent(const Deployment &deployment)
{
    stored() = deployment;
}
