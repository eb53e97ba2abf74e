// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "object_store.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <functional>

namespace Standin {

class ChannelHub;

// A login of the stand-in: a phone number with its password digest, and the company it signs into.
struct Account
{
    qint64 phone = 0;
    QString passwordDigest; // SHA-256, lowercase hex
    qint64 companyId = 0;
};

// The stand-in's in-memory back-end, seeded from a demo data file. Records are kept in the JSON form
// the back-end sends; the routes keep them consistent with each other.
struct State
{
    // The demo data built into the stand-in (standin/demo/demo.json).
    static QJsonObject demoData();
    // Seeds from data; throws std::runtime_error naming what is missing.
    explicit State(const QJsonObject &data);
    // Puts the demo data's resource library ("library": files with their contents, which are
    // built-in pictures and documents) into the object store, as if the company had uploaded them.
    // The products' photos named by a library file's name become that file's digest.
    void addLibrary(const QJsonObject &data);

    QString baseUrl; // "http://127.0.0.1:<port>", set when the server listens

    QString clientVersion;
    QList<Account> accounts;
    QMap<qint64, QJsonObject> companies; // CompanyModel objects by id
    QJsonObject defaultCompanyConfig;
    QJsonObject defaultBusConfig;
    QHash<qint64, QString> companyConfig; // company id -> JSON text of the configuration array
    QHash<qint64, QString> busConfig;
    QList<QJsonObject> balance; // BalanceModel objects; `uid` is the company id
    QList<QJsonObject> countries;
    QList<qint64> proxyCountryIds;
    QList<qint64> smsCountryIds;
    QList<QJsonObject> helps;
    QList<QJsonObject> workflows; // ComfyuiWorkflowModel objects
    QList<QJsonObject> tiktokAccounts;
    QList<QJsonObject> tiktokVideos;
    QList<QJsonObject> advins;
    QJsonObject geo;
    // The record tables of the device, batch-job, WhatsApp and website routes, by table name
    // (the demo data's "tables"); each row carries its company as `uid`.
    QHash<QString, QList<QJsonObject>> tables;
    // The highest id each table has handed out: as in a database, an id is never handed out twice,
    // even once its row is deleted.
    QHash<QString, qint64> lastRowIds;
    ObjectStore store; // the object store and the resource library's files

    QHash<QString, qint64> sessions; // token -> company id
    QSet<QString> managersOnline;    // device ids with an open manager channel
    ChannelHub *channels = nullptr;  // the open websockets (set by the server)
    QHash<qint64, QString> smsCodes; // phone -> code sent by /sms or /sms_change
    std::function<void(qint64 phone, const QString &code)> onSmsSent;

    Account *accountByPhone(qint64 phone);
    QJsonObject *company(qint64 id);
    QString openSession(qint64 companyId); // a new random token
    void closeSessionsOf(qint64 companyId);
    void closeSession(const QString &token);
    // The company of a session's token; 0 for no session.
    qint64 sessionCompany(const QString &token);
    // Keeps the sessions in the file (the demo run's, so that a session outlives a restart of the
    // stand-in as a back-end's does), and takes those the file holds for companies that exist.
    // The file holds only the tokens' SHA-256 digests, written atomically, readable by the user
    // alone. An unreadable file is started anew.
    void keepSessionsIn(const QString &file);
    // Removes the company, its logins and sessions.
    void removeCompany(qint64 id);
    QString issueSmsCode(qint64 phone);
    qint64 nextId();
    static qint64 now();

    // The company's manager record of a computer (its device id), made when the computer first
    // asks or connects; a new one takes the demo devices marked "demo_hosted" that have none.
    QJsonObject managerOf(qint64 companyId, const QString &device);

    // Adds the demo run's rows (the data's "demo_run" tables): a browser device that the first
    // computer asking for its manager record hosts, and one that another computer hosts.
    void addDemoRunRows(const QJsonObject &data);

private:
    void saveSessions() const;

    qint64 m_lastId = 0;
    QString m_sessionsFile;
    QHash<QString, qint64> m_storedSessions; // token digest -> company id, read from the file
};

// True for a 64-character lowercase hexadecimal text (a SHA-256 digest).
bool isDigest(const QString &text);

} // namespace Standin
