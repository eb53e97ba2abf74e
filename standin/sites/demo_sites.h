// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <memory>

class QHttpServer;

namespace Standin {

// Small generated websites: each host name gives the same page every time, so tests and the
// demo know what the domain search must find there.
//   plain*.<zone>  a page without contact data and without technologies
//   down*.<zone>   not reachable: the robot answers code 1
//   anything else  a shop page: a mobile number, a mail address, social links; "price" and "buy"
//                  on every second site, "contact" on all; Shopify on every third, WordPress on
//                  every fifth (by the number in the host name)
struct DemoSite
{
    int code = 0;
    QStringList tech;
    QString body;
    bool unreadable = false; // the robot answers {"code": 0} with neither technologies nor page
};
DemoSite demoSite(const QString &address);

// The generated global domain list: grouped by ending in the list's order, `perZone` domains of
// each of `zones`, one a line, LF line ends.
QByteArray demoDomainList(const QStringList &zones, int perZone);
// The list the stand-in's download host publishes.
QByteArray demoDomainList();

// The local robot helper's page fetch: POST /wap/<timeout> with the address as the body answers
// {"code", "tech", "body"} from the generated sites, or from a page a test set for the address.
class RobotSites : public QObject
{
    Q_OBJECT
public:
    explicit RobotSites(QObject *parent = nullptr);
    ~RobotSites() override;

    // Listens on 127.0.0.1 (port 0: any free one); returns the port. Throws when it cannot.
    quint16 listen(quint16 port = 0);

    void setPage(const QString &address, const DemoSite &site) { m_pages.insert(address, site); }
    // Addresses asked so far, in order.
    const QStringList &asked() const { return m_asked; }

    // The answer to one fetch body, as the robot sends it.
    static QByteArray answer(const QByteArray &body, const QHash<QString, DemoSite> &pages = {});

private:
    std::unique_ptr<QHttpServer> m_server;
    QHash<QString, DemoSite> m_pages;
    QStringList m_asked;
};

} // namespace Standin
