// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "device_media.h"
#include "routes.h"
#include "table_rows.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QStringList>
#include <QUrl>

// Android phones. The robot on each phone is played by the stand-in: its commands act on a fake
// shared-storage tree kept per phone in the table "android_files" ({phone, path, folder, info}),
// seeded with a few folders and files the first time a phone's tree is read.
namespace Standin {
namespace {

using namespace Rows;

const QString Phones = QStringLiteral("androids");
const QString Apps = QStringLiteral("android_apps");
const QString Files = QStringLiteral("android_files");
const QString Root = QStringLiteral("/storage/emulated/0");

QList<QJsonObject> &files(RouteContext &c, qint64 phoneId)
{
    QList<QJsonObject> &all = table(c.state, Files);
    const bool seeded = std::any_of(all.begin(), all.end(), [phoneId](const QJsonObject &f) {
        return f.value(QStringLiteral("phone")).toInteger() == phoneId;
    });
    if (!seeded) {
        const struct
        {
            const char *path;
            bool folder;
            const char *info;
        } seed[] = {
            {"/DCIM", true, ""},
            {"/DCIM/Camera", true, ""},
            {"/DCIM/Camera/IMG_0001.jpg", false, "2.1 MB  2026-01-03 10:12"},
            {"/Download", true, ""},
            {"/Download/notes.txt", false, "12 KB  2026-01-02 09:30"},
            {"/Download/companion.apk", false, "8.4 MB  2026-01-01 18:00"},
            {"/Music", true, ""},
            {"/readme.txt", false, "1 KB  2026-01-01 08:00"},
        };
        for (const auto &s : seed)
            all.append(QJsonObject{{QStringLiteral("phone"), phoneId},
                                   {QStringLiteral("path"), Root + QLatin1String(s.path)},
                                   {QStringLiteral("folder"), s.folder},
                                   {QStringLiteral("info"), QLatin1String(s.info)}});
    }
    return all;
}

bool inside(const QString &path, const QString &folder)
{
    return path.startsWith(folder + QLatin1Char('/'));
}

// The robot's answer to one command: its reply text, or a failure.
Reply robot(RouteContext &c, qint64 phoneId, qint64 cmd, const QString &data)
{
    QList<QJsonObject> &all = files(c, phoneId);
    auto isPhone = [phoneId](const QJsonObject &f) { return f.value(QStringLiteral("phone")).toInteger() == phoneId; };
    auto at = [&](const QString &path) -> QJsonObject * {
        for (QJsonObject &f : all)
            if (isPhone(f) && f.value(QStringLiteral("path")).toString() == path)
                return &f;
        return nullptr;
    };
    switch (cmd) {
    case 172: { // list a directory: "flag||path||info" per direct child
        if (data != Root && !at(data))
            return Reply::fail(500, QStringLiteral("no such folder"));
        QJsonArray out;
        for (const QJsonObject &f : std::as_const(all)) {
            const QString path = f.value(QStringLiteral("path")).toString();
            if (isPhone(f) && inside(path, data) && !path.mid(data.size() + 1).contains(QLatin1Char('/')))
                out.append(
                    QStringLiteral("%1||%2||%3")
                        .arg(f.value(QStringLiteral("folder")).toBool() ? QStringLiteral("1") : QStringLiteral("0"),
                             path, f.value(QStringLiteral("info")).toString()));
        }
        return Reply::ok(QString::fromUtf8(QJsonDocument(out).toJson(QJsonDocument::Compact)));
    }
    case 173: { // upload to the file store: the content goes in at once, the key is its MD5
        const QJsonObject *file = at(data);
        if (!file || file->value(QStringLiteral("folder")).toBool())
            return Reply::fail(500, QStringLiteral("no such file"));
        const QByteArray content = QStringLiteral("content of %1").arg(data).toUtf8();
        const QString md5 = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
        const QString name = data.section(QLatin1Char('/'), -1);
        const QString key = QStringLiteral("%1/%2/%3").arg(c.companyId).arg(md5, name);
        c.state.store.objects.insert(key, content);
        c.state.store.files.append(QJsonObject{{QStringLiteral("uid"), c.companyId},
                                               {QStringLiteral("id"), c.state.nextId()},
                                               {QStringLiteral("md5"), md5},
                                               {QStringLiteral("name"), name},
                                               {QStringLiteral("path"), key},
                                               {QStringLiteral("size"), content.size()}});
        return Reply::ok(md5);
    }
    case 174: { // delete a file or a folder with what it holds
        if (!at(data))
            return Reply::fail(500, QStringLiteral("no such file"));
        all.removeIf([&](const QJsonObject &f) {
            const QString path = f.value(QStringLiteral("path")).toString();
            return isPhone(f) && (path == data || inside(path, data));
        });
        return Reply::ok(QString());
    }
    case 175: { // install an APK
        if (!at(data) || !data.endsWith(QLatin1String(".apk")))
            return Reply::fail(500, QStringLiteral("not an installable file"));
        return Reply::ok(QString());
    }
    case 9: { // fetch a file into a folder
        const QJsonObject push = QJsonDocument::fromJson(data.toUtf8()).object();
        const QString path = push.value(QStringLiteral("path")).toString();
        const QString folder = path.section(QLatin1Char('/'), 0, -2);
        if (!inside(path, Root) || (folder != Root && !at(folder)))
            return Reply::fail(500, QStringLiteral("no such folder"));
        if (!at(path))
            all.append(QJsonObject{{QStringLiteral("phone"), phoneId},
                                   {QStringLiteral("path"), path},
                                   {QStringLiteral("folder"), false},
                                   {QStringLiteral("info"), QStringLiteral("pushed")}});
        return Reply::ok(QString());
    }
    default: // 63, 76, 134: taken, done later
        return Reply::ok(QString());
    }
}

void addPhoneRoutes(Router &r)
{
    r.api(Get, QStringLiteral("/robot_android_op/list/<page>/<size>"), Access::Token,
          [](RouteContext &c) { return Reply::ok(page(owned(c, Phones), c.intArg(0), c.intArg(1))); });
    r.api(Get, QStringLiteral("/robot_android_op/info/<id>"), Access::Token, [](RouteContext &c) {
        QJsonObject *device = phone(c, c.intArg(0));
        return device ? Reply::ok(*device) : noSuchDevice();
    });
    r.api(Get, QStringLiteral("/robot_android_op/query_list/<ids>"), Access::Token, [](RouteContext &c) {
        QJsonArray out;
        for (const QString &id : c.args.value(0).split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (QJsonObject *device = phone(c, id.toLongLong()))
                out.append(*device);
        return Reply::ok(out);
    });
    r.api(Post, QStringLiteral("/robot_android_op/delete"), Access::Token, [](RouteContext &c) {
        remove(c, Phones, ids(c));
        return Reply::ok();
    });
    for (const char *word : {"start", "stop"}) {
        const QString key = QLatin1String(word);
        r.api(Post, QStringLiteral("/robot_android_op/%1/<uuid>").arg(key), Access::Token, [key](RouteContext &c) {
            QJsonObject *device = byUuid(c, Phones, c.args.value(0));
            if (!device)
                return noSuchDevice();
            device->insert(QStringLiteral("is_online"), key == QLatin1String("start"));
            return Reply::ok();
        });
    }
    r.api(Get, QStringLiteral("/robot_android_op/reconnect/<id>"), Access::Token,
          [](RouteContext &c) { return phone(c, c.intArg(0)) ? Reply::ok() : noSuchDevice(); });
    r.api(Post, QStringLiteral("/robot_android_op/update_target"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject *device = phone(c, c.intMember(body, QStringLiteral("device_id")));
        if (!device)
            return noSuchDevice();
        for (const char *k : {"target", "manager_id", "label", "mnum"})
            device->insert(QLatin1String(k), c.intMember(body, QLatin1String(k)));
        for (const char *k : {"name", "mip"})
            device->insert(QLatin1String(k), c.textMember(body, QLatin1String(k)));
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/robot_android_op/update_myt"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject *device = byUuid(c, Phones, c.textMember(body, QStringLiteral("uuid")));
        if (!device)
            return noSuchDevice();
        for (const char *k : {"manager_id", "mnum"})
            device->insert(QLatin1String(k), c.intMember(body, QLatin1String(k)));
        for (const char *k : {"name", "mip"})
            device->insert(QLatin1String(k), c.textMember(body, QLatin1String(k)));
        return Reply::ok();
    });
}

void addAppRoutes(Router &r)
{
    r.api(Get, QStringLiteral("/robot_android_op/app/list/<id>/<page>/<size>"), Access::Token, [](RouteContext &c) {
        if (!phone(c, c.intArg(0)))
            return noSuchDevice();
        return Reply::ok(page(owned(c, Apps, QStringLiteral("android_id"), c.intArg(0)), c.intArg(1), c.intArg(2)));
    });
    r.api(Get, QStringLiteral("/robot_android_op/fresh_app_list/<id>"), Access::Token, [](RouteContext &c) {
        if (!phone(c, c.intArg(0)))
            return noSuchDevice();
        return Reply::ok(page(owned(c, Apps, QStringLiteral("android_id"), c.intArg(0)), 1, 2000));
    });
    r.api(Post, QStringLiteral("/robot_android_op/update_proxy_apps/<id>"), Access::Token, [](RouteContext &c) {
        const qint64 id = c.intArg(0);
        QJsonObject *device = phone(c, id);
        if (!device)
            return noSuchDevice();
        const QJsonObject body = c.body();
        if (!body.value(QStringLiteral("open")).isBool() || !body.value(QStringLiteral("list")).isArray())
            throw BadRequest(QStringLiteral("open and list are required"));
        device->insert(QStringLiteral("proxy_enable"), body.value(QStringLiteral("open")).toBool());
        device->insert(QStringLiteral("proxy_id"), c.intMember(body, QStringLiteral("proxy_id")));
        device->insert(QStringLiteral("pre_proxy_id"), c.textMember(body, QStringLiteral("pre_proxys")));
        QList<qint64> chosen;
        for (const QJsonValue &v : body.value(QStringLiteral("list")).toArray())
            chosen << v.toInteger();
        for (QJsonObject &app : table(c.state, Apps))
            if (app.value(QStringLiteral("uid")).toInteger() == c.companyId
                && app.value(QStringLiteral("android_id")).toInteger() == id)
                app.insert(QStringLiteral("proxy"), chosen.contains(app.value(QStringLiteral("id")).toInteger()));
        return Reply::ok();
    });
    r.api(Get, QStringLiteral("/robot_android_op/fresh_contact_list/<id>"), Access::Token,
          [](RouteContext &c) { return phone(c, c.intArg(0)) ? Reply::ok() : noSuchDevice(); });
    r.api(Post, QStringLiteral("/robot_android_op/maintain"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        if (!phone(c, c.intMember(body, QStringLiteral("device_id"))))
            return noSuchDevice();
        c.textMember(body, QStringLiteral("cmd"));
        return Reply::ok();
    });
}

} // namespace

void addAndroidDeviceRoutes(Router &r)
{
    addPhoneRoutes(r);
    addAppRoutes(r);
    r.api(Post, QStringLiteral("/robot_android_op/send_task_to_robot"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        const qint64 id = c.intMember(body, QStringLiteral("device_id"));
        if (!phone(c, id))
            return noSuchDevice();
        table(c.state, QStringLiteral("android_commands")).append(body);
        if (c.intMember(body, QStringLiteral("cmd")) == 134) { // upload a chat file the phone holds
            uploadDeviceMedia(c, id, c.textMember(body, QStringLiteral("data")));
            return Reply::ok(QString());
        }
        return robot(c, id, c.intMember(body, QStringLiteral("cmd")), c.textMember(body, QStringLiteral("data")));
    });
    // The proxy core's configuration for a phone's proxy, as YAML text.
    r.api(Get, QStringLiteral("/proxy/android_proxy/<id>/<mixed>/<ctrl>"), Access::Token, [](RouteContext &c) {
        const QJsonObject *device = phone(c, c.intArg(0));
        if (!device)
            return noSuchDevice();
        const qint64 mixed = c.intArg(1);
        const qint64 control = c.intArg(2);
        if (mixed < 1 || mixed > 65535 || control < 1 || control > 65535)
            return Reply::fail(400, QStringLiteral("ports must be 1 to 65535"));
        return Reply::ok(QStringLiteral("# proxy %1 of phone %2\n"
                                        "mixed-port: %3\n"
                                        "external-controller: 127.0.0.1:%4\n"
                                        "allow-lan: false\n"
                                        "mode: rule\n")
                             .arg(device->value(QStringLiteral("proxy_id")).toInteger())
                             .arg(c.intArg(0))
                             .arg(mixed)
                             .arg(control));
    });
    // The phone's waiting queue tasks: how many there are.
    r.api(Get, QStringLiteral("/task/dmt/<id>/desc"), Access::Token, [](RouteContext &c) {
        const qint64 id = c.intArg(0);
        qint64 waiting = 0;
        for (const QJsonObject &t : owned(c, QStringLiteral("queue_tasks"), QStringLiteral("device_id"), id))
            if (t.value(QStringLiteral("target")).toInteger() == 1 && t.value(QStringLiteral("status")).toInteger() == 0)
                ++waiting;
        return Reply::ok(waiting);
    });
}

} // namespace Standin
