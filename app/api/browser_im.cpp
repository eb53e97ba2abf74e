// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_im.h"

#include "api_box.h"
#include "api_path.h"
#include "api_read.h"
#include "model/browser_model.h"
#include "model/topic.h"
#include "util/helpers/app_owned.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <QHash>
#include <QPointer>

#include <algorithm>

namespace {

template<typename T>
QList<T> stored(const QString &key)
{
    return Settings::recordsOf<T>(Settings::box().get(key).toList());
}

// The conversation ids of each device's stored list, counted; a list is read again after a write
// of its key (or of the whole box).
class Holdings : public QObject
{
public:
    static Holdings &instance() { return appOwned<Holdings>(); }

    int count(qint64 deviceId, qint64 conversationId)
    {
        Box *settings = &Settings::box();
        if (settings != m_settings.data()) {
            QObject::disconnect(m_watch);
            m_settings = settings;
            m_counts.clear();
            m_watch = connect(settings, &Box::changed, this, [this](const QStringList &keys) {
                for (const QString &key : keys)
                    m_counts.remove(key);
            });
        }
        const QString key = Topic::imUser(deviceId);
        auto counts = m_counts.find(key);
        if (counts == m_counts.end()) {
            QHash<qint64, int> ids;
            for (const ImUserModel &user : stored<ImUserModel>(key))
                ++ids[user.id];
            counts = m_counts.insert(key, ids);
        }
        return counts->value(conversationId);
    }

private:
    friend Holdings &appOwned<Holdings>();
    using QObject::QObject;

    QPointer<Box> m_settings;
    QMetaObject::Connection m_watch;
    QHash<QString, QHash<qint64, int>> m_counts;
};

std::optional<BrowserModel> device(qint64 id)
{
    return Boxes::browsers().find(id);
}

// The devices of `BrowserIds` serving the platform, in list order.
QList<qint64> devicesOf(qint64 target)
{
    QList<qint64> out;
    for (const qint64 id : Settings::browserIds.get())
        if (const auto d = device(id); d && d->target == target)
            out << id;
    return out;
}

} // namespace

namespace BrowserApi {

QCoro::Task<ApiValue<QList<ImUserModel>>> apiBrowserIMUsers(qint64 deviceId, qint64 sec, bool syncAllHistory)
{
    const Api::Reply reply = co_await ApiBox::instance().get(Api::path("/robot_browser_op/im_talk_user", deviceId), sec);
    ApiValue<QList<ImUserModel>> users = Api::readValue(reply, Api::records<ImUserModel>);
    if (!users.ok)
        co_return users;
    // Thousands of conversations: encoded and written off the window's thread, in one write.
    Settings::box().putAllLater({{Topic::imUser(deviceId), Settings::variants(users.value)}});
    if (syncAllHistory) {
        const auto d = device(deviceId);
        Sync::syncAllImHistory(d ? d->target : 0);
    }
    co_return users;
}

QCoro::Task<ApiValue<QList<ImMessageModel>>> apiBrowserIMRecords(qint64 conversationId, qint64 sec)
{
    const Api::Reply reply =
        co_await ApiBox::instance().get(Api::path("/robot_browser_op/im_talk_record", conversationId), sec);
    ApiValue<QList<ImMessageModel>> records = Api::readValue(reply, Api::records<ImMessageModel>);
    if (records.ok)
        Settings::box().putAllLater({{Topic::imRecord(conversationId), Settings::variants(records.value)}});
    co_return records;
}

} // namespace BrowserApi

namespace ImLists {

QList<ImUserModel> users(qint64 deviceId)
{
    return stored<ImUserModel>(Topic::imUser(deviceId));
}

QList<ImMessageModel> records(qint64 conversationId)
{
    return stored<ImMessageModel>(Topic::imRecord(conversationId));
}

QList<ImUserModel> merged(qint64 target)
{
    return stored<ImUserModel>(Topic::imTarget(target));
}

int holding(qint64 deviceId, qint64 conversationId)
{
    return Holdings::instance().count(deviceId, conversationId);
}

} // namespace ImLists

namespace Sync {

void syncAllImHistory(qint64 target)
{
    QList<ImUserModel> all;
    for (const qint64 id : devicesOf(target))
        all += ImLists::users(id);
    std::stable_sort(all.begin(), all.end(), [](const ImUserModel &a, const ImUserModel &b) { return a.last > b.last; });
    Settings::box().putAllLater({{Topic::imTarget(target), Settings::variants(all)}});
}

QCoro::Task<> syncAllImUserAndMessageHistory(qint64 target)
{
    for (const qint64 id : devicesOf(target))
        co_await BrowserApi::apiBrowserIMUsers(id, 30, false);
    syncAllImHistory(target);
}

} // namespace Sync
