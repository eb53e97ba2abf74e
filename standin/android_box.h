// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

class QHttpServer;
class QHttpServerRequest;

namespace Standin {

// The few answers of a cloud-phone box that the phone screens ask for (list the containers, fetch
// a file into one, set its virtual camera, grant an app), on a loopback address only. Every
// request is logged as "METHOD path" with its body; `code` is the code every answer carries.
class AndroidBox : public QObject
{
    Q_OBJECT
public:
    explicit AndroidBox(QObject *parent = nullptr);
    ~AndroidBox() override;

    // Listens on a 127.0.0.x address; 0 picks a free port. Gives the port, 0 when it could not.
    quint16 listen(const QHostAddress &address = QHostAddress(QStringLiteral("127.0.0.2")), quint16 port = 0);

    QJsonArray containers; // {name, fname, number, open, ip}
    int code = 200;
    struct Logged
    {
        QString line; // "GET /get/127.0.0.2"
        QString query;
        QJsonObject body;
    };
    QList<Logged> requests;

private:
    QJsonObject answer(const QHttpServerRequest &request);
    QHttpServer *m_http;
};

} // namespace Standin
