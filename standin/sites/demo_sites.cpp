// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "demo_sites.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>
#include <QUrl>

#include <stdexcept>

namespace Standin {
namespace {

int demoSiteNumber(const QString &host)
{
    static const QRegularExpression digits(QStringLiteral("(\\d+)"));
    const auto match = digits.match(host);
    return match.hasMatch() ? match.captured(1).toInt() : int(qHash(host) % 1000);
}

} // namespace

DemoSite demoSite(const QString &address)
{
    const QString host = QUrl(address).host().isEmpty() ? address : QUrl(address).host();
    DemoSite site;
    if (host.startsWith(QLatin1String("down"))) {
        site.code = 1;
        return site;
    }
    if (host.startsWith(QLatin1String("plain"))) {
        site.body = QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1><p>Nothing to see.</p>"
                                   "</body></html>")
                        .arg(host);
        return site;
    }
    const int n = demoSiteNumber(host);
    if (n % 3 == 0)
        site.tech << QStringLiteral("Shopify");
    if (n % 5 == 0)
        site.tech << QStringLiteral("WordPress");
    const QString phone = QStringLiteral("+44 7911 %1").arg(100000 + n % 900000, 6, 10, QLatin1Char('0'));
    const QString name = QString(host).replace(QLatin1Char('.'), QLatin1Char('_'));
    QString body = QStringLiteral("<html><head><title>%1</title></head><body><h1>Welcome to %1</h1>").arg(host);
    if (n % 2 == 0)
        body += QStringLiteral("<p>Best price, buy now!</p>");
    body += QStringLiteral("<footer><a href=\"/contact\">contact</a> Call %1 or mail <a href=\"mailto:info@%2\">"
                           "info@%2</a>. <a href=\"https://www.facebook.com/%3\">Facebook</a> "
                           "<a href=\"https://instagram.com/%3\">Instagram</a> <a href=\"https://wa.me/44791%4\">"
                           "WhatsApp</a> <a href=\"https://vk.com/%3\">VK</a></footer></body></html>")
                .arg(phone, host, name)
                .arg(1100000 + n % 900000);
    site.body = body;
    return site;
}

QByteArray demoDomainList(const QStringList &zones, int perZone)
{
    QByteArray out;
    int n = 0;
    for (const QString &zone : zones) {
        for (int i = 0; i < perZone; ++i, ++n) {
            const char *kind = n % 7 == 6 ? "plain" : (n % 11 == 10 ? "down" : "shop");
            out += kind + QByteArray::number(n) + '.' + zone.toUtf8() + '\n';
        }
    }
    return out;
}

QByteArray demoDomainList()
{
    return demoDomainList({QStringLiteral("aaa"), QStringLiteral("cn"), QStringLiteral("co"),
                           QStringLiteral("com"), QStringLiteral("de"), QStringLiteral("hk"),
                           QStringLiteral("jp"), QStringLiteral("net"), QStringLiteral("org"),
                           QStringLiteral("sg"), QStringLiteral("uk")},
                          40);
}

RobotSites::RobotSites(QObject *parent)
    : QObject(parent)
    , m_server(std::make_unique<QHttpServer>())
{
    m_server->route(QStringLiteral("/wap/<arg>"), QHttpServerRequest::Method::Post,
                    [this](const QString &, const QHttpServerRequest &request) {
                        m_asked.append(QString::fromUtf8(request.body()));
                        return QHttpServerResponse(QByteArrayLiteral("application/json"),
                                                   answer(request.body(), m_pages));
                    });
}

RobotSites::~RobotSites() = default;

quint16 RobotSites::listen(quint16 port)
{
    const quint16 bound = m_server->listen(QHostAddress::LocalHost, port);
    if (bound == 0)
        throw std::runtime_error("the robot stand-in cannot listen");
    return bound;
}

QByteArray RobotSites::answer(const QByteArray &body, const QHash<QString, DemoSite> &pages)
{
    const QString address = QString::fromUtf8(body).trimmed();
    const DemoSite site = pages.contains(address) ? pages.value(address) : demoSite(address);
    if (site.unreadable)
        return QJsonDocument(QJsonObject{{QStringLiteral("code"), site.code}}).toJson(QJsonDocument::Compact);
    // The technologies in the order the site lists them, as a robot writes them (a JSON object of
    // the toolkit would sort them).
    QByteArray tech = "{";
    for (const QString &name : site.tech) {
        if (tech.size() > 1)
            tech += ',';
        tech += QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact).mid(1).chopped(1) + ":{}";
    }
    tech += '}';
    QByteArray out =
        QJsonDocument(QJsonObject{{QStringLiteral("code"), site.code}, {QStringLiteral("body"), site.body}})
            .toJson(QJsonDocument::Compact);
    out.insert(out.size() - 1, ",\"tech\":" + tech);
    return out;
}

} // namespace Standin
