// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "domain_results.h"

#include "util/store/database.h"
#include "util/tables/xlsx_stream.h"

#include <QDateTime>

namespace {

const char *const domainColumns[] = {"id",        "domain",  "whatsapp", "phone", "email", "facebook", "instagram",
                                     "tiktok",    "twitter", "word",     "at",    "vk",    "tech"};

QString domainSelectAll()
{
    return QStringLiteral("SELECT id, domain, whatsapp, phone, email, facebook, instagram, tiktok, twitter, word, at, "
                          "vk, tech FROM search ORDER BY id DESC LIMIT ?1 OFFSET ?2");
}

QList<DomainSearchModel> domainRows(const QList<QVariantList> &rows)
{
    QList<DomainSearchModel> out;
    out.reserve(rows.size());
    for (const QVariantList &row : rows) {
        QVariantMap json;
        for (int i = 0; i < int(std::size(domainColumns)) && i < row.size(); ++i)
            json.insert(QString::fromLatin1(domainColumns[i]), row.at(i));
        QString error;
        const auto record = DomainSearchModel::fromJson(json, &error);
        if (!record)
            throw DatabaseError(("a row of search does not read: " + error).toStdString());
        out.append(*record);
    }
    return out;
}

} // namespace

std::optional<DomainSearchModel> DomainSearchModel::fromJson(const QVariantMap &json, QString *error)
{
    DomainSearchModel m;
    auto fail = [&](const char *key) {
        if (error)
            *error = QStringLiteral("%1 is missing or of another type").arg(QString::fromLatin1(key));
        return std::nullopt;
    };
    auto number = [&](const char *key, qint64 &into) {
        const QVariant v = json.value(QString::fromLatin1(key));
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            into = v.toLongLong();
            return true;
        case QMetaType::Double:
            into = qint64(v.toDouble()); // truncated toward zero
            return true;
        default:
            return false;
        }
    };
    auto text = [&](const char *key, QString &into) {
        const QVariant v = json.value(QString::fromLatin1(key));
        if (v.typeId() != QMetaType::QString)
            return false;
        into = v.toString();
        return true;
    };
    if (!number("id", m.id))
        return fail("id");
    if (!number("at", m.at))
        return fail("at");
    const std::pair<const char *, QString *> texts[] = {
        {"domain", &m.domain}, {"whatsapp", &m.whatsapp}, {"phone", &m.phone},         {"email", &m.email},
        {"facebook", &m.facebook}, {"instagram", &m.instagram}, {"tiktok", &m.tiktok}, {"twitter", &m.twitter},
        {"word", &m.word},     {"vk", &m.vk},             {"tech", &m.tech}};
    for (const auto &[key, into] : texts)
        if (!text(key, *into))
            return fail(key);
    return m;
}

QVariantMap DomainSearchModel::toJson() const
{
    return {{QStringLiteral("id"), id},           {QStringLiteral("domain"), domain},
            {QStringLiteral("whatsapp"), whatsapp}, {QStringLiteral("phone"), phone},
            {QStringLiteral("email"), email},     {QStringLiteral("facebook"), facebook},
            {QStringLiteral("instagram"), instagram}, {QStringLiteral("tiktok"), tiktok},
            {QStringLiteral("twitter"), twitter}, {QStringLiteral("word"), word},
            {QStringLiteral("at"), at},           {QStringLiteral("vk"), vk},
            {QStringLiteral("tech"), tech}};
}

namespace DomainResults {

void insert(Database &db, const DomainSearchModel &row)
{
    db.exec(QStringLiteral("INSERT INTO search (domain, whatsapp, phone, email, facebook, instagram, tiktok, vk, "
                           "twitter, word, tech, at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)"),
            {row.domain, row.whatsapp, row.phone, row.email, row.facebook, row.instagram, row.tiktok, row.vk,
             row.twitter, row.word, row.tech, row.at});
}

qint64 count(Database &db)
{
    const QList<QVariantList> rows = db.query(QStringLiteral("SELECT count(id) AS total FROM search"));
    bool ok = false;
    const qint64 total = rows.value(0).value(0).toString().toLongLong(&ok);
    return ok ? total : 0;
}

QList<DomainSearchModel> page(Database &db, qint64 page, int pageSize)
{
    const qint64 offset = std::max<qint64>(0, (page - 1) * pageSize);
    return domainRows(db.query(domainSelectAll(), {qint64(pageSize), offset}));
}

void forEachBlock(Database &db, const std::function<bool(const QList<DomainSearchModel> &)> &take, int block)
{
    // Keyed on the id rather than an offset, so a long table is not re-scanned for every block and
    // rows inserted meanwhile neither shift nor repeat what was already read.
    qint64 below = std::numeric_limits<qint64>::max();
    for (;;) {
        const QList<DomainSearchModel> rows = domainRows(db.query(
            QStringLiteral("SELECT id, domain, whatsapp, phone, email, facebook, instagram, tiktok, twitter, word, "
                           "at, vk, tech FROM search WHERE id < ?1 ORDER BY id DESC LIMIT ?2"),
            {below, qint64(block)}));
        if (rows.isEmpty() || !take(rows))
            return;
        below = rows.last().id;
    }
}

void clear(Database &db)
{
    db.exec(QStringLiteral("DELETE FROM search"));
}

QString workbookPath(const QString &chosen)
{
    return chosen.endsWith(QLatin1String(".xlsx")) ? chosen : chosen + QStringLiteral(".xlsx");
}

ExportResult exportWorkbook(Database &db, const QString &path, const QString &timeHeader,
                            const std::function<QString(qint64)> &timeText)
{
    ExportResult result;
    XlsxStream book;
    const QStringList header = {QStringLiteral("id"),        QStringLiteral("Domain"),   QStringLiteral("Keyword"),
                                QStringLiteral("Tech"),      QStringLiteral("Phone"),    QStringLiteral("WhatsApp"),
                                QStringLiteral("Email"),     QStringLiteral("Facebook"), QStringLiteral("Instagram"),
                                QStringLiteral("Twitter"),   QStringLiteral("TikTok"),   QStringLiteral("VK"),
                                timeHeader};
    if (!book.open(path, header, 28)) {
        result.error = book.error();
        return result;
    }
    try {
        bool written = true;
        forEachBlock(db, [&](const QList<DomainSearchModel> &rows) {
            for (const DomainSearchModel &r : rows) {
                if (!book.addRow({r.id, r.domain, r.word, r.tech, r.phone, r.whatsapp, r.email, r.facebook,
                                  r.instagram, r.twitter, r.tiktok, r.vk, r.at ? timeText(r.at) : QString()})) {
                    written = false;
                    return false;
                }
            }
            return true;
        }, 2000);
        if (!written) {
            result.error = book.error();
            book.discard();
            return result;
        }
    } catch (const DatabaseError &e) {
        result.error = QString::fromUtf8(e.what());
        book.discard();
        return result;
    }
    result.rows = book.rows();
    if (!book.close()) {
        result.error = book.error();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace DomainResults
