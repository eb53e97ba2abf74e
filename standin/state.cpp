// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "state.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#include <stdexcept>

namespace Standin {
namespace {

QString tokenDigest(const QString &token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QList<QJsonObject> objects(const QJsonObject &data, const char *key)
{
    QList<QJsonObject> out;
    for (const QJsonValue &v : data.value(QLatin1String(key)).toArray())
        out << v.toObject();
    return out;
}

QList<qint64> integers(const QJsonObject &data, const char *key)
{
    QList<qint64> out;
    for (const QJsonValue &v : data.value(QLatin1String(key)).toArray())
        out << v.toInteger();
    return out;
}

} // namespace

QJsonObject State::demoData()
{
    QFile file(QStringLiteral(":/standin/demo/demo.json"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the built-in demo data is missing");
    return QJsonDocument::fromJson(file.readAll()).object();
}

State::State(const QJsonObject &data)
{
    clientVersion = data.value(QStringLiteral("client_version")).toString();
    for (const QJsonObject &a : objects(data, "accounts")) {
        const QString digest = a.value(QStringLiteral("password_sha256")).toString();
        if (!isDigest(digest))
            throw std::runtime_error("demo data: an account's password_sha256 is not a SHA-256 digest");
        accounts << Account{a.value(QStringLiteral("phone")).toInteger(), digest,
                            a.value(QStringLiteral("company")).toInteger()};
    }
    for (const QJsonObject &c : objects(data, "companies")) {
        companies.insert(c.value(QStringLiteral("id")).toInteger(), c);
        m_lastId = std::max(m_lastId, c.value(QStringLiteral("id")).toInteger());
    }
    for (const Account &a : std::as_const(accounts))
        if (!companies.contains(a.companyId))
            throw std::runtime_error("demo data: an account names a company that is not listed");
    defaultCompanyConfig = data.value(QStringLiteral("company_config")).toObject();
    defaultBusConfig = data.value(QStringLiteral("bus_config")).toObject();
    balance = objects(data, "balance");
    for (const QJsonObject &b : std::as_const(balance))
        m_lastId = std::max(m_lastId, b.value(QStringLiteral("id")).toInteger());
    countries = objects(data, "countries");
    proxyCountryIds = integers(data, "proxy_country_ids");
    smsCountryIds = integers(data, "sms_country_ids");
    helps = objects(data, "helps");
    workflows = objects(data, "workflows");
    tiktokAccounts = objects(data, "tiktok_accounts");
    tiktokVideos = objects(data, "tiktok_videos");
    advins = objects(data, "advins");
    geo = data.value(QStringLiteral("geo")).toObject();
    const QJsonObject seeded = data.value(QStringLiteral("tables")).toObject();
    for (auto it = seeded.begin(); it != seeded.end(); ++it)
        tables.insert(it.key(), objects(seeded, it.key().toLatin1().constData()));
}

void State::addLibrary(const QJsonObject &data)
{
    QHash<QString, QString> digests; // file name -> MD5 hex
    for (const QJsonObject &entry : objects(data, "library")) {
        const QString name = entry.value(QStringLiteral("name")).toString();
        QFile file(QStringLiteral(":/standin/demo/library/") + name);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("demo data: a library file is not built in");
        const QByteArray content = file.readAll();
        const QString md5 = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
        const qint64 company = entry.value(QStringLiteral("uid")).toInteger();
        const QString key = QStringLiteral("%1/%2/%3").arg(company).arg(md5, name);
        store.objects.insert(key, content);
        QJsonObject record = entry;
        record.insert(QStringLiteral("id"), entry.contains(QStringLiteral("id")) ? entry.value(QStringLiteral("id")).toInteger() : nextId());
        record.insert(QStringLiteral("md5"), md5);
        record.insert(QStringLiteral("ext"), name.section(QLatin1Char('.'), -1).toLower());
        record.insert(QStringLiteral("size"), content.size());
        record.insert(QStringLiteral("path"), key);
        record.insert(QStringLiteral("public"), false);
        for (const char *zero : {"did", "dtype", "ftype", "update_at"})
            if (!record.contains(QLatin1String(zero)))
                record.insert(QLatin1String(zero), 0);
        store.files.append(record);
        m_lastId = std::max(m_lastId, record.value(QStringLiteral("id")).toInteger());
        digests.insert(name, md5);
    }
    // The demo products name their photos by the library's file names; the back-end keeps a
    // product's photos as the digests of the uploaded files.
    const auto products = tables.find(QStringLiteral("fb_products"));
    if (products == tables.end())
        return;
    for (QJsonObject &product : *products) {
        QStringList imgs = product.value(QStringLiteral("imgs")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (QString &img : imgs)
            img = digests.value(img.trimmed(), img);
        product.insert(QStringLiteral("imgs"), imgs.join(QLatin1Char(',')));
    }
}

Account *State::accountByPhone(qint64 phone)
{
    for (Account &a : accounts)
        if (a.phone == phone)
            return &a;
    return nullptr;
}

QJsonObject *State::company(qint64 id)
{
    const auto it = companies.find(id);
    return it == companies.end() ? nullptr : &it.value();
}

QString State::openSession(qint64 companyId)
{
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    const QString token = QString::fromLatin1(bytes.toHex());
    sessions.insert(token, companyId);
    saveSessions();
    return token;
}

void State::closeSessionsOf(qint64 companyId)
{
    sessions.removeIf([companyId](const auto &it) { return it.value() == companyId; });
    m_storedSessions.removeIf([companyId](const auto &it) { return it.value() == companyId; });
    saveSessions();
}

void State::closeSession(const QString &token)
{
    sessions.remove(token);
    m_storedSessions.remove(tokenDigest(token));
    saveSessions();
}

qint64 State::sessionCompany(const QString &token)
{
    if (token.isEmpty())
        return 0;
    if (const auto at = sessions.constFind(token); at != sessions.cend())
        return at.value();
    if (m_storedSessions.isEmpty())
        return 0;
    const auto stored = m_storedSessions.constFind(tokenDigest(token));
    if (stored == m_storedSessions.cend())
        return 0;
    // Known from here on without its digest.
    const qint64 company = stored.value();
    m_storedSessions.erase(stored);
    sessions.insert(token, company);
    return company;
}

void State::keepSessionsIn(const QString &file)
{
    m_sessionsFile = file;
    QFile in(file);
    if (in.open(QIODevice::ReadOnly)) {
        const QJsonObject kept = QJsonDocument::fromJson(in.read(1 << 20)).object();
        for (auto it = kept.begin(); it != kept.end(); ++it) {
            const qint64 company = it.value().toInteger();
            if (isDigest(it.key()) && companies.contains(company))
                m_storedSessions.insert(it.key(), company);
        }
    }
    saveSessions();
}

void State::saveSessions() const
{
    if (m_sessionsFile.isEmpty())
        return;
    QJsonObject out;
    for (auto it = m_storedSessions.cbegin(); it != m_storedSessions.cend(); ++it)
        out.insert(it.key(), it.value());
    for (auto it = sessions.cbegin(); it != sessions.cend(); ++it)
        out.insert(tokenDigest(it.key()), it.value());
    QSaveFile file(m_sessionsFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(out).toJson(QJsonDocument::Compact));
    file.commit();
}

void State::removeCompany(qint64 id)
{
    companies.remove(id);
    accounts.removeIf([id](const Account &a) { return a.companyId == id; });
    closeSessionsOf(id);
    companyConfig.remove(id);
    busConfig.remove(id);
}

QString State::issueSmsCode(qint64 phone)
{
    const QString code = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(10000), 4, 10, QLatin1Char('0'));
    smsCodes.insert(phone, code);
    if (onSmsSent)
        onSmsSent(phone, code);
    return code;
}

qint64 State::nextId()
{
    return ++m_lastId;
}

QJsonObject State::managerOf(qint64 companyId, const QString &device)
{
    QList<QJsonObject> &managers = tables[QStringLiteral("managers")];
    for (const QJsonObject &m : std::as_const(managers))
        if (m.value(QStringLiteral("uuid")).toString() == device && m.value(QStringLiteral("uid")).toInteger() == companyId)
            return m;
    const qint64 id = nextId();
    const QJsonObject made{{QStringLiteral("id"), id},
                           {QStringLiteral("uid"), companyId},
                           {QStringLiteral("uuid"), device},
                           {QStringLiteral("host"), QStringLiteral("Manager-") + device.left(6)},
                           {QStringLiteral("is_online"), false}};
    managers.append(made);
    for (QJsonObject &row : tables[QStringLiteral("browsers")])
        if (row.value(QStringLiteral("demo_hosted")).toBool() && row.value(QStringLiteral("uid")).toInteger() == companyId
            && row.value(QStringLiteral("manager_id")).toInteger() == 0)
            row.insert(QStringLiteral("manager_id"), id);
    return made;
}

void State::addDemoRunRows(const QJsonObject &data)
{
    const QJsonObject extra = data.value(QStringLiteral("demo_run")).toObject();
    for (auto it = extra.begin(); it != extra.end(); ++it)
        for (const QJsonObject &row : objects(extra, it.key().toLatin1().constData())) {
            tables[it.key()].append(row);
            m_lastId = std::max(m_lastId, row.value(QStringLiteral("id")).toInteger());
        }
}

qint64 State::now()
{
    return QDateTime::currentSecsSinceEpoch();
}

bool isDigest(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{64}$"));
    return pattern.match(text).hasMatch();
}

} // namespace Standin
