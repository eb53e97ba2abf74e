// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "live_room_state.h"

#include "api/android_sync.h"
#include "service/box/box_settings.h"
#include "service/box/myt_api.h"
#include "service/box/myt_sim_ext.h"
#include "util/store/boxes.h"

#include <QRegularExpression>
#include <QUrl>

namespace LiveRooms {

QStringList rooms()
{
    QStringList list = BoxSettings::liveRooms.get();
    if (list.isEmpty()) {
        list = {DefaultRoom};
        BoxSettings::liveRooms.set(list);
    }
    return list;
}

bool addRoom(const QString &name)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!form.match(name).hasMatch())
        return false;
    QStringList list = rooms();
    list.append(name);
    BoxSettings::liveRooms.set(list);
    return true;
}

bool deleteRoom(const QString &name)
{
    if (name == DefaultRoom)
        return false;
    QStringList list = rooms();
    list.removeOne(name);
    BoxSettings::liveRooms.set(list);
    return true;
}

QString serverAddress(const QString &kind, const QString &local)
{
    return kind + QStringLiteral("://") + local + QStringLiteral("/live");
}

QString streamAddress(const QString &kind, const QString &local, const QString &room)
{
    return serverAddress(kind, local) + QLatin1Char('/') + room;
}

QString previewUrl(const QString &local, const QString &room)
{
    return QStringLiteral("http://127.0.0.1:18999/vessa/webrtc.html?host=%1&code=%2")
        .arg(QString::fromUtf8(QUrl::toPercentEncoding(local)), QString::fromUtf8(QUrl::toPercentEncoding(room)));
}

int cameraKind(const QString &kind)
{
    return kind == QLatin1String("webrtc") ? 2 : 1;
}

QList<AndroidModel> phones()
{
    QList<AndroidModel> out;
    for (const qint64 id : AndroidKeys::androidIds.get()) {
        const std::optional<AndroidModel> phone = Boxes::phones().find(id);
        if (phone && phone->isOnline && !phone->mip.isEmpty())
            out.append(*phone);
    }
    return out;
}

QCoro::Task<PushResult> push(QString kind, QString local, QString room, QList<AndroidModel> marked)
{
    PushResult result;
    const QString address = streamAddress(kind, local, room);
    const int camera = cameraKind(kind);
    for (const AndroidModel &phone : marked) {
        const std::optional<MytSimModel> sim = co_await MytSimModelExt::findContainer(phone);
        if (!sim) {
            result.failures << phone.name + QStringLiteral(": ") + QStringLiteral("未能发现模拟器");
            continue;
        }
        const ApiResult set = co_await MytApi::apiMytSetCarmera(sim->ip, sim->fname, address, camera);
        if (!set.ok)
            result.failures << phone.name + QStringLiteral(": ") + set.msg;
    }
    result.ok = result.failures.isEmpty();
    co_return result;
}

} // namespace LiveRooms
