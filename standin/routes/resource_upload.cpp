// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "object_store.h"
#include "router.h"
#include "routes.h"
#include "state.h"
#include "table_rows.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

namespace Standin {
namespace {

QString md5Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString newSecret()
{
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(bytes.data()),
                                         reinterpret_cast<quint32 *>(bytes.data() + bytes.size()));
    return QString::fromLatin1(bytes.toHex());
}

// "<company id>/<md5>/<file name>" with a lowercase hex digest and a plain file name.
bool keyFits(const QString &key, qint64 companyId)
{
    const QStringList parts = key.split(QLatin1Char('/'));
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    return parts.size() == 3 && parts.at(0) == QString::number(companyId) && hex.match(parts.at(1)).hasMatch()
           && !parts.at(2).isEmpty() && parts.at(2) != QLatin1String("..");
}

// The credential of the request when it was issued for this key.
const UploadCredential *credentialFor(RouteContext &c, const QString &key, QString *credential)
{
    const QByteArray header = c.request.header("Authorization");
    if (!header.startsWith("UpToken "))
        return nullptr;
    *credential = QString::fromLatin1(header.mid(8));
    auto it = c.state.store.credentials.constFind(*credential);
    if (it == c.state.store.credentials.constEnd() || it->key != key)
        return nullptr;
    return &*it;
}

QString var(const RouteContext &c, const char *name)
{
    return c.request.query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

// Stores the content under the key when its digest is the one announced, and answers the map the
// back-end's callback makes of it (the same map a local upload sends to upload_over).
Reply finish(RouteContext &c, const QString &credential, const UploadCredential &cred, const QByteArray &content)
{
    const QString md5 = md5Of(content);
    if (md5 != var(c, "x:md5") || md5 != cred.key.section(QLatin1Char('/'), 1, 1))
        return Reply::json(400, QJsonObject{{QStringLiteral("error"), QStringLiteral("content digest mismatch")}});
    const QString name = cred.key.section(QLatin1Char('/'), 2);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    c.state.store.objects.insert(cred.key, content);
    c.state.store.credentials.remove(credential);
    return Reply::json(200, QJsonObject{
                                {QStringLiteral("key"), cred.key},
                                {QStringLiteral("mimeType"), QString()},
                                {QStringLiteral("fsize"), qint64(content.size())},
                                {QStringLiteral("fname"), name},
                                {QStringLiteral("ext"), dot < 0 ? name : name.mid(dot + 1)},
                                {QStringLiteral("cid"), var(c, "x:cid")},
                                {QStringLiteral("did"), var(c, "x:did")},
                                {QStringLiteral("dtype"), var(c, "x:dtype")},
                                {QStringLiteral("ftype"), var(c, "x:ftype")},
                                {QStringLiteral("bucket"), QStringLiteral("standin")},
                                {QStringLiteral("md5"), md5},
                                {QStringLiteral("public"), cred.isPublic ? QStringLiteral("1") : QStringLiteral("0")},
                            });
}

Reply denied()
{
    return Reply::json(401, QJsonObject{{QStringLiteral("error"), QStringLiteral("bad upload credential")}});
}

void addStoreRoutes(Router &r)
{
    r.peer(QStringLiteral("POST"), QStringLiteral("/store/put"), [](RouteContext &c) {
        QString credential;
        const UploadCredential *cred = credentialFor(c, var(c, "key"), &credential);
        if (!cred)
            return denied();
        return finish(c, credential, UploadCredential(*cred), c.request.body);
    });
    r.peer(QStringLiteral("POST"), QStringLiteral("/store/uploads"), [](RouteContext &c) {
        QString credential;
        const UploadCredential *cred = credentialFor(c, var(c, "key"), &credential);
        if (!cred)
            return denied();
        const QString id = newSecret();
        c.state.store.partUploads.insert(id, PartUpload{cred->key, credential, {}});
        return Reply::json(200, QJsonObject{{QStringLiteral("upload_id"), id}});
    });
    r.peer(QStringLiteral("PUT"), QStringLiteral("/store/uploads/<id>/<part>"), [](RouteContext &c) {
        auto upload = c.state.store.partUploads.find(c.args.value(0));
        QString credential;
        if (upload == c.state.store.partUploads.end() || !credentialFor(c, upload->key, &credential)
            || credential != upload->credential)
            return denied();
        const qint64 part = c.intArg(1);
        if (part < 1 || part > 10000 || c.request.body.size() > c.state.store.maxPartBytes)
            return Reply::json(400, QJsonObject{{QStringLiteral("error"), QStringLiteral("bad part")}});
        upload->parts.insert(int(part), c.request.body);
        return Reply::json(200, QJsonObject{{QStringLiteral("etag"), md5Of(c.request.body)}});
    });
    r.peer(QStringLiteral("POST"), QStringLiteral("/store/uploads/<id>/complete"), [](RouteContext &c) {
        auto upload = c.state.store.partUploads.find(c.args.value(0));
        QString credential;
        const UploadCredential *cred =
            upload == c.state.store.partUploads.end() ? nullptr : credentialFor(c, upload->key, &credential);
        if (!cred || credential != upload->credential)
            return denied();
        // The parts listed, in order, each with the digest the store gave it; no gaps.
        const QJsonArray listed = c.body().value(QStringLiteral("parts")).toArray();
        QByteArray content;
        for (int i = 0; i < listed.size(); ++i) {
            const QJsonObject p = listed.at(i).toObject();
            const int number = p.value(QStringLiteral("part")).toInt();
            if (number != i + 1 || !upload->parts.contains(number)
                || p.value(QStringLiteral("etag")).toString() != md5Of(upload->parts.value(number)))
                return Reply::json(400, QJsonObject{{QStringLiteral("error"), QStringLiteral("parts do not fit")}});
            content += upload->parts.value(number);
        }
        if (listed.isEmpty() || listed.size() != upload->parts.size())
            return Reply::json(400, QJsonObject{{QStringLiteral("error"), QStringLiteral("parts do not fit")}});
        const UploadCredential issued = *cred;
        c.state.store.partUploads.erase(upload);
        return finish(c, credential, issued, content);
    });
    r.peer(QStringLiteral("GET"), QStringLiteral("/store/object/<cid>/<md5>/<name>"), [](RouteContext &c) {
        const QString key = c.args.join(QLatin1Char('/'));
        if (!c.state.store.objects.contains(key))
            return Reply::plain(404, QStringLiteral("no such object"));
        return Reply{200, c.state.store.objects.value(key), "application/octet-stream"};
    });
}

QString text(const QJsonObject &map, const char *key)
{
    const QJsonValue v = map.value(QString::fromLatin1(key));
    if (!v.isString())
        throw BadRequest(QStringLiteral("%1 must be a text").arg(QString::fromLatin1(key)));
    return v.toString();
}

} // namespace

void addResourceUploadRoutes(Router &r)
{
    r.api(QStringLiteral("GET"), QStringLiteral("/resource/query_list_md5/<md5s>"), Access::Token, [](RouteContext &c) {
        const QStringList wanted = c.args.value(0).split(QLatin1Char(','));
        QJsonArray out;
        for (const QJsonObject &file : std::as_const(c.state.store.files))
            if (file.value(QStringLiteral("uid")).toInteger() == c.companyId
                && wanted.contains(file.value(QStringLiteral("md5")).toString()))
                out.append(file);
        return Reply::ok(out);
    });
    r.api(QStringLiteral("POST"), QStringLiteral("/resource/replace_cred"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        const QString key = c.textMember(body, QStringLiteral("name"));
        if (!keyFits(key, c.companyId))
            return Reply::fail(400, QStringLiteral("the object key must be <company id>/<md5>/<file name>"));
        const QString credential = newSecret();
        c.state.store.credentials.insert(
            credential, UploadCredential{key, body.value(QStringLiteral("is_pub")).toBool(), c.companyId});
        return Reply::ok(credential);
    });
    r.api(QStringLiteral("POST"), QStringLiteral("/resource/upload_over"), Access::Token, [](RouteContext &c) {
        const QJsonObject map = c.body();
        const QString key = text(map, "key");
        if (!keyFits(key, c.companyId) || text(map, "cid") != QString::number(c.companyId))
            return Reply::fail(400, QStringLiteral("the upload belongs to another company"));
        const QJsonValue size = map.value(QStringLiteral("fsize"));
        if (!size.isDouble())
            throw BadRequest(QStringLiteral("fsize must be a number"));
        const qint64 now = State::now();
        QJsonObject file{
            {QStringLiteral("uid"), c.companyId},
            {QStringLiteral("create_at"), now},
            {QStringLiteral("did"), text(map, "did").toLongLong()},
            {QStringLiteral("dtype"), text(map, "dtype").toLongLong()},
            {QStringLiteral("ext"), text(map, "ext")},
            {QStringLiteral("ftype"), text(map, "ftype").toLongLong()},
            {QStringLiteral("id"), c.state.nextId()},
            {QStringLiteral("md5"), text(map, "md5")},
            {QStringLiteral("name"), text(map, "fname")},
            {QStringLiteral("path"), key},
            {QStringLiteral("size"), size.toInteger()},
            {QStringLiteral("update_at"), now},
            {QStringLiteral("public"), text(map, "public") == QLatin1String("1")},
            {QStringLiteral("tag"), 0},
        };
        c.state.store.files.append(file);
        return Reply::ok(file);
    });
    // The library by storage (-1 all, 0 cloud, 1 local) and tag (-1 any); kinds are not told apart.
    r.api(QStringLiteral("GET"), QStringLiteral("/resource/list3/<storage>/<tag>/<kinds>/<page>/<num>"), Access::Token,
          [](RouteContext &c) {
              const qint64 storage = c.intArg(0);
              const qint64 tag = c.intArg(1);
              QList<QJsonObject> rows;
              for (const QJsonObject &file : std::as_const(c.state.store.files)) {
                  if (file.value(QStringLiteral("uid")).toInteger() != c.companyId)
                      continue;
                  const bool local = file.value(QStringLiteral("local")).toBool();
                  if ((storage == 0 && local) || (storage == 1 && !local))
                      continue;
                  if (tag != -1 && file.value(QStringLiteral("tag")).toInteger() != tag)
                      continue;
                  rows << file;
              }
              return Reply::ok(Rows::page(rows, c.intArg(3), c.intArg(4)));
          });
    r.api(QStringLiteral("POST"), QStringLiteral("/resource/delete"), Access::Token, [](RouteContext &c) {
        const QList<qint64> gone = Rows::ids(c);
        c.state.store.files.removeIf([&](const QJsonObject &file) {
            return file.value(QStringLiteral("uid")).toInteger() == c.companyId
                   && gone.contains(file.value(QStringLiteral("id")).toInteger());
        });
        return Reply::ok();
    });
    const auto ownFile = [](RouteContext &c, qint64 id) -> QJsonObject * {
        for (QJsonObject &file : c.state.store.files)
            if (file.value(QStringLiteral("uid")).toInteger() == c.companyId
                && file.value(QStringLiteral("id")).toInteger() == id)
                return &file;
        return nullptr;
    };
    r.api(QStringLiteral("POST"), QStringLiteral("/resource/update_ftag/<id>/<tag>"), Access::Token,
          [ownFile](RouteContext &c) {
              QJsonObject *file = ownFile(c, c.intArg(0));
              if (!file)
                  return Reply::fail(404, QStringLiteral("no such file"));
              file->insert(QStringLiteral("tag"), c.intArg(1));
              return Reply::ok();
          });
    r.api(QStringLiteral("POST"), QStringLiteral("/resource/update_ftag_save/<id>/<tag>/<local>"), Access::Token,
          [ownFile](RouteContext &c) {
              QJsonObject *file = ownFile(c, c.intArg(0));
              if (!file)
                  return Reply::fail(404, QStringLiteral("no such file"));
              file->insert(QStringLiteral("tag"), c.intArg(1));
              file->insert(QStringLiteral("local"), c.boolArg(2));
              file->insert(QStringLiteral("save"), c.textMember(c.body(), QStringLiteral("save")));
              return Reply::ok();
          });
    // Both address calls answer the store's address of the company's file with that digest.
    const auto fileAddress = [](RouteContext &c) {
        const auto addressOf = [&c](const QString &key) {
            QString address = c.state.baseUrl + QStringLiteral("/store/object");
            for (const QString &part : key.split(QLatin1Char('/')))
                address += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(part));
            return address;
        };
        for (const QJsonObject &file : std::as_const(c.state.store.files))
            if (file.value(QStringLiteral("uid")).toInteger() == c.companyId
                && file.value(QStringLiteral("md5")).toString() == c.args.value(0))
                return Reply::ok(addressOf(file.value(QStringLiteral("path")).toString()));
        // The demo's website seats name their pictures ("a.png") where an uploaded one would be a
        // digest: the stand-in draws them (a seat of another company on the company's site too)
        // and keeps them in the store.
        for (const QJsonObject &seat : Rows::table(c.state, QStringLiteral("website_users"))) {
            const QString name = seat.value(QStringLiteral("avatar")).toString();
            if (name.isEmpty() || name != c.args.value(0))
                continue;
            const QString key = QStringLiteral("%1/seat/%2").arg(c.companyId).arg(name);
            if (!c.state.store.objects.contains(key))
                c.state.store.objects.insert(key, personPicture(seat.value(QStringLiteral("nick")).toString()));
            return Reply::ok(addressOf(key));
        }
        return Reply::fail(404, QStringLiteral("no such file"));
    };
    r.api(QStringLiteral("GET"), QStringLiteral("/resource/url/<md5>"), Access::Token, fileAddress);
    r.api(QStringLiteral("GET"), QStringLiteral("/resource/url2/<md5>"), Access::Token, fileAddress);
    addStoreRoutes(r);
}

} // namespace Standin
