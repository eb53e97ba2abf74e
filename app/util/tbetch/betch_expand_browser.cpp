// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Messages, comments, live comments, link actions, account upkeep and charts; the phone builders
// share the configurations of their browser counterparts.
#include "betch_engine.h"
#include "betch_expand.h"
#include "betch_picks.h"
#include "config_json.h"

namespace TBetchExpand {

using namespace Engine;
using namespace Betch;

namespace {

Expansion messages(const TaskModel &kind, qint64 jobId, qint64 target, const QList<MessageTarget> &targets,
                   const QList<Device> &devices, const Pacing &pacing, Spread spread, bool shared, const BetchEnv &env)
{
    MessagePick message;
    return configsOver(kind, jobId, target, targets, devices, pacing, spread, shared, env, [&](const MessageTarget &m) {
        return message.write(ConfigJson(), m.host, m.text, m.files).done();
    });
}

Expansion comments(const TaskModel &kind, qint64 jobId, qint64 target, const QList<CommentTarget> &targets,
                   const QList<Device> &devices, const Pacing &pacing, Spread spread, const BetchEnv &env)
{
    MessagePick message;
    TextPick msgText;
    FilePick msgFiles;
    return configsOver(kind, jobId, target, targets, devices, pacing, spread, false, env, [&](const CommentTarget &c) {
        return message.write(ConfigJson(), c.host, c.text, c.files)
            .flag("thumb", c.thumb)
            .flag("friend", c.friend_)
            .text("msg_text", msgText.pick(c.msgText))
            .text("msg_url", msgFiles.pick(c.msgFiles))
            .done();
    });
}

Expansion live(const TaskModel &kind, qint64 jobId, const QList<LiveTarget> &targets, const QList<Device> &devices,
               const Pacing &pacing, Spread spread, const QString &ed, const BetchEnv &env)
{
    MessagePick message;
    return configsOver(kind, jobId, BrowserTarget, targets, devices, pacing, spread, sharedTimeline(ed), env,
                       [&](const LiveTarget &l) {
                           return message.write(ConfigJson(), l.host, l.text, l.files)
                               .number("min_sec", l.minSec)
                               .number("max_sec", l.maxSec)
                               .flag("like", l.like)
                               .done();
                       });
}

Expansion links(const TaskModel &kind, qint64 jobId, qint64 target, const QStringList &hosts,
                const QList<Device> &devices, const Pacing &pacing, Spread spread, bool shared, const BetchEnv &env)
{
    const bool joinGroup = target == BrowserTarget && spread == Spread::Split
                           && kind.cmd == QLatin1String("WS_JOIN_GROUP");
    return configsOver(kind, jobId, target, hosts, devices, pacing, spread, shared, env, [&](const QString &link) {
        return joinGroup ? ConfigJson().text("link", link).number("host", 0).done()
                         : ConfigJson().text("host", link).done();
    });
}

Expansion hostInfo(const TaskModel &kind, qint64 jobId, qint64 target, const QList<Device> &devices,
                   const QString &covers, const QString &avatars, const QString &sign, const QString *place)
{
    Expansion out;
    FilePick cover, avatar;
    TextPick signs;
    for (const Device &device : devices) {
        ConfigJson config;
        config.text("cover", cover.pick(covers)).text("avatar", avatar.pick(avatars)).text("sign", signs.pick(sign));
        if (place)
            config.text("place", *place);
        out.tasks.append(makeTask(kind, jobId, target, device.id, deviceRemark(kind, device.name), config.done(), 0));
    }
    return out;
}

} // namespace

Expansion importCommonMessageFromData(const TaskModel &kind, qint64 jobId, const QList<MessageTarget> &targets,
                                      const QList<Device> &devices, const Pacing &pacing, const QString &ed,
                                      const BetchEnv &env)
{
    return messages(kind, jobId, BrowserTarget, targets, devices, pacing, Spread::Split, sharedTimeline(ed), env);
}

Expansion importEveryMessageFromData(const TaskModel &kind, qint64 jobId, const QList<MessageTarget> &targets,
                                     const QList<Device> &devices, const Pacing &pacing, const QString &ed,
                                     const BetchEnv &env)
{
    return messages(kind, jobId, BrowserTarget, targets, devices, pacing, Spread::Every, sharedTimeline(ed), env);
}

Expansion importCommonCommentMessageFromData(const TaskModel &kind, qint64 jobId, const QList<CommentTarget> &targets,
                                             const QList<Device> &devices, const Pacing &pacing, const BetchEnv &env)
{
    return comments(kind, jobId, BrowserTarget, targets, devices, pacing, Spread::Split, env);
}

Expansion importCommonAllCommentMessageFromData(const TaskModel &kind, qint64 jobId,
                                                const QList<CommentTarget> &targets, const QList<Device> &devices,
                                                const Pacing &pacing, const BetchEnv &env)
{
    return comments(kind, jobId, BrowserTarget, targets, devices, pacing, Spread::Every, env);
}

Expansion importLiveCommentDezeTaskFromData(const TaskModel &kind, qint64 jobId, const QList<LiveTarget> &targets,
                                            const QList<Device> &devices, const Pacing &pacing, const QString &ed,
                                            const BetchEnv &env)
{
    return live(kind, jobId, targets, devices, pacing, Spread::Split, ed, env);
}

Expansion importEveryLiveCommentMessageFromData(const TaskModel &kind, qint64 jobId, const QList<LiveTarget> &targets,
                                                const QList<Device> &devices, const Pacing &pacing, const QString &ed,
                                                const BetchEnv &env)
{
    return live(kind, jobId, targets, devices, pacing, Spread::Every, ed, env);
}

Expansion importCommonHostSplitFromData(const TaskModel &kind, qint64 jobId, const QStringList &hosts,
                                        const QList<Device> &devices, const Pacing &pacing, const QString &ed,
                                        const BetchEnv &env)
{
    return links(kind, jobId, BrowserTarget, hosts, devices, pacing, Spread::Split, sharedTimeline(ed), env);
}

Expansion importCommonHostFromData(const TaskModel &kind, qint64 jobId, const QStringList &hosts,
                                   const QList<Device> &devices, const Pacing &pacing, const QString &ed,
                                   const BetchEnv &env)
{
    return links(kind, jobId, BrowserTarget, hosts, devices, pacing, Spread::Every, sharedTimeline(ed), env);
}

Expansion importCommonHostViewFromData(const TaskModel &kind, qint64 jobId, const QStringList &hosts,
                                       const QList<Device> &devices, qint64 sec, bool thumb, const QString &text,
                                       const Pacing &pacing, const BetchEnv &env)
{
    TextPick texts;
    return configsOver(kind, jobId, BrowserTarget, hosts, devices, pacing, Spread::Every, false, env,
                       [&](const QString &link) {
                           return ConfigJson()
                               .text("host", link)
                               .number("sec", sec)
                               .flag("thumb", thumb)
                               .text("text", texts.pick(text))
                               .done();
                       });
}

Expansion importCommonMessageFromUserData(const TaskModel &kind, qint64 jobId,
                                          const QList<QPair<qint64, QList<MessageTarget>>> &byDevice,
                                          const Pacing &pacing, const DeviceLookup &device, const BetchEnv &env)
{
    Expansion out;
    MessagePick message;
    Pacer pacer(pacing, env);
    const qint64 t0 = pacer.firstStart();
    for (const auto &[deviceId, targets] : byDevice) {
        const std::optional<BrowserModel> stored = device ? device(deviceId) : std::nullopt;
        const QString remark = deviceRemark(kind, stored ? stored->name : QStringLiteral("null"));
        Timeline line;
        pacer.start(line, t0);
        for (const MessageTarget &m : targets) {
            out.tasks.append(makeTask(kind, jobId, BrowserTarget, deviceId, remark,
                                      message.write(ConfigJson(), m.host, m.text, m.files).done(), line.t));
            pacer.step(line);
        }
    }
    return out;
}

Expansion importCommonGroupChatMessageFromData(const TaskModel &kind, qint64 jobId, const QList<ChatPair> &pairs,
                                               const Pacing &pacing, const BetchEnv &env)
{
    QList<CompanyQueueTaskModel> tasks;
    MessagePick message;
    for (const ChatPair &p : pairs)
        tasks.append(makeTask(kind, jobId, BrowserTarget, p.deviceId, kind.name,
                              message.write(ConfigJson(), p.host, p.text, p.files, p.fileCount).done(), 0));
    return {resetNextStart(std::move(tasks), pacing, env), 0};
}

Expansion importCommonGroupPostPositionFromData(const TaskModel &kind, qint64 jobId, const QList<GroupPostPair> &pairs,
                                                const Pacing &pacing, bool annoy, const BetchEnv &env)
{
    QList<CompanyQueueTaskModel> tasks;
    MessagePick message;
    TextPick position, comment;
    for (const GroupPostPair &p : pairs)
        tasks.append(makeTask(kind, jobId, BrowserTarget, p.deviceId, kind.name,
                              message.write(ConfigJson(), p.host, p.text, p.files, p.fileCount)
                                  .text("position", position.pick(p.position))
                                  .flag("annoy", annoy)
                                  .text("comment", comment.pick(p.comment))
                                  .text("name", p.name)
                                  .done(),
                              0));
    return {resetNextStart(std::move(tasks), pacing, env), 0};
}

namespace {

// Comment listening: every account passes over its slice of the links every interval from the
// day's first pass, for each of the days. Every account keeps the same pass times, so a day's
// passes are worked out from its first pass, never walked one by one.
class ListenStream final : public TaskStream
{
public:
    ListenStream(const TaskModel &kind, qint64 jobId, const QStringList &hosts, const QList<Device> &devices,
                 qint64 interval, qint64 days, qint64 dayStart, qint64 dayEnd, qint64 num, qint64 startDay,
                 const BetchEnv &env)
        : m_kind(kind)
        , m_jobId(jobId)
        , m_hosts(hosts)
        , m_interval(interval)
        , m_days(interval > 0 ? std::max<qint64>(0, days) : 0)
        , m_dayStart(dayStart)
        , m_dayEnd(dayEnd)
        , m_num(num)
        , m_calendar(env.clock.zone)
    {
        if (m_interval <= 0)
            return; // the screen refuses intervals under 600 s
        const QList<QPair<qint64, qint64>> slices = countDeviceTasks(hosts.size(), devices.size());
        for (qsizetype d = 0; d < devices.size(); ++d) {
            const QPair<qint64, qint64> range = slices.value(d);
            if (range.first == range.second)
                break;
            m_devices.append({devices[d].id, deviceRemark(kind, devices[d].name), range.first, range.second});
            m_links += range.second - range.first;
        }
        m_t0 = getNow(dayStart, dayEnd, startDay, env);
        m_firstDay = m_calendar.dayOf(m_t0);
        m_rounds = 86400 / interval + (86400 % interval != 0 ? 1 : 0);
        enterDay();
    }

    qint64 count(qint64 enough) override
    {
        if (m_devices.isEmpty())
            return 0;
        constexpr qint64 Most = std::numeric_limits<qint64>::max();
        qint64 passes = 0;
        for (qint64 day = 0; day < m_days; ++day) {
            const qint64 today = passesOf(day).second;
            passes += today;
            if (passes > enough / m_links) {
                const qint64 rest = m_days - day - 1;
                if (rest > (Most - passes) / today)
                    return Most;
                passes += rest * today;
                break;
            }
        }
        return passes > Most / m_links ? Most : passes * m_links;
    }

    QList<qint64> browsers() const override
    {
        QList<qint64> out;
        for (const Account &account : m_devices)
            out.append(account.id);
        return out;
    }

    QList<qint64> phones() const override { return {}; }

    QList<CompanyQueueTaskModel> next(qsizetype most) override
    {
        QList<CompanyQueueTaskModel> out;
        out.reserve(std::min<qsizetype>(most, 1 << 16));
        fill(out, most);
        return out;
    }

    // Appends the next tasks to `out` until it holds `most`.
    void fill(QList<CompanyQueueTaskModel> &out, qsizetype most)
    {
        while (out.size() < most && m_device < m_devices.size()) {
            const Account &account = m_devices[m_device];
            const qint64 at = m_first + m_pass * m_interval;
            fillTask(out.emplace_back(), m_kind, m_jobId, BrowserTarget, account.id, account.remark,
                     ConfigJson().text("host", m_hosts[m_link]).number("num", m_num).done(), at);
            if (++m_link < account.to)
                continue;
            if (++m_pass < m_passes) {
                m_link = account.from;
                continue;
            }
            if (++m_day >= m_days) {
                m_day = 0;
                ++m_device;
            }
            enterDay();
        }
    }

private:
    struct Account
    {
        qint64 id = 0;
        QString remark;
        qint64 from = 0;
        qint64 to = 0;
    };

    // The day's first pass and its number of passes: a pass follows another while it falls on the
    // same date, not after the window's end, and fewer than a day's rounds are made.
    QPair<qint64, qint64> passesOf(qint64 day)
    {
        const qint64 first = day == 0 ? m_t0 : m_calendar.midnight(m_firstDay.addDays(day)) + m_dayStart;
        const QDate date = m_calendar.dayOf(first);
        const qint64 last = std::min(m_calendar.midnight(date) + m_dayEnd, m_calendar.midnight(date.addDays(1)) - 1);
        const qint64 more = last >= first ? (last - first) / m_interval : 0;
        return {first, std::min(m_rounds, 1 + more)};
    }

    void enterDay()
    {
        if (m_device >= m_devices.size() || m_days == 0) {
            m_device = m_devices.size();
            return;
        }
        const QPair<qint64, qint64> passes = passesOf(m_day);
        m_first = passes.first;
        m_passes = passes.second;
        m_pass = 0;
        m_link = m_devices[m_device].from;
    }

    TaskModel m_kind;
    qint64 m_jobId = 0;
    QStringList m_hosts;
    qint64 m_interval = 0;
    qint64 m_days = 0;
    qint64 m_dayStart = 0;
    qint64 m_dayEnd = 0;
    qint64 m_num = 0;
    LocalDays m_calendar;
    QList<Account> m_devices;
    qint64 m_links = 0; // links over all accounts
    qint64 m_t0 = 0;
    QDate m_firstDay;
    qint64 m_rounds = 0;
    // Where the next task is: account, day, pass and link.
    qsizetype m_device = 0;
    qint64 m_day = 0;
    qint64 m_first = 0;
    qint64 m_passes = 0;
    qint64 m_pass = 0;
    qint64 m_link = 0;
};

} // namespace

std::unique_ptr<TaskStream> hostSplitListenStream(const TaskModel &kind, qint64 jobId, const QStringList &hosts,
                                                  const QList<Device> &devices, qint64 interval, qint64 days,
                                                  qint64 dayStart, qint64 dayEnd, qint64 num, qint64 startDay,
                                                  const BetchEnv &env)
{
    return std::make_unique<ListenStream>(kind, jobId, hosts, devices, interval, days, dayStart, dayEnd, num,
                                          startDay, env);
}

Expansion importCommonHostSplitListenFromData(const TaskModel &kind, qint64 jobId, const QStringList &hosts,
                                              const QList<Device> &devices, qint64 interval, qint64 days,
                                              qint64 dayStart, qint64 dayEnd, qint64 num, qint64 startDay,
                                              const BetchEnv &env)
{
    ListenStream stream(kind, jobId, hosts, devices, interval, days, dayStart, dayEnd, num, startDay, env);
    Expansion out;
    const qint64 count = stream.count(std::numeric_limits<qint64>::max());
    reserveTasks(out.tasks, count);
    stream.fill(out.tasks, count);
    return out;
}

Expansion importCommonChartFromData(const TaskModel &kind, qint64 jobId, const QStringList &hosts,
                                    const QList<Device> &devices, qint64 days, qint64 timeOfDay, const BetchEnv &env)
{
    Expansion out;
    if (devices.isEmpty())
        return out;
    LocalDays calendar(env.clock.zone);
    const QDate today = calendar.dayOf(env.now());
    for (qint64 day = 0; day < days; ++day) {
        const qint64 at = calendar.midnight(today.addDays(day)) + timeOfDay;
        for (qsizetype k = 0; k < hosts.size(); ++k) {
            const Device &device = devices[k % devices.size()];
            out.tasks.append(makeTask(kind, jobId, BrowserTarget, device.id, deviceRemark(kind, device.name),
                                      ConfigJson().text("host", hosts[k]).done(), at));
        }
    }
    return out;
}

Expansion importCommonHostInfoFromData(const TaskModel &kind, qint64 jobId, const QList<Device> &devices,
                                       const QString &covers, const QString &avatars, const QString &sign,
                                       const QString &place)
{
    return hostInfo(kind, jobId, BrowserTarget, devices, covers, avatars, sign, &place);
}

Expansion importCommonEmptyFromData(const TaskModel &kind, qint64 jobId, const QList<Device> &devices)
{
    Expansion out;
    for (const Device &device : devices)
        out.tasks.append(
            makeTask(kind, jobId, BrowserTarget, device.id, deviceRemark(kind, device.name), QStringLiteral("{}"), 0));
    return out;
}

// --- Android phones.

Expansion importAndroidEveryMessageFromData(const TaskModel &kind, qint64 jobId, const QList<MessageTarget> &targets,
                                            const QList<Device> &phones, const Pacing &pacing, const BetchEnv &env)
{
    return messages(kind, jobId, PhoneTarget, targets, phones, pacing, Spread::Every, false, env);
}

Expansion importAndroidSplit2MessageFromData(const TaskModel &kind, qint64 jobId, const QList<MessageTarget> &targets,
                                             const QList<Device> &phones, const Pacing &pacing, const BetchEnv &env)
{
    return messages(kind, jobId, PhoneTarget, targets, phones, pacing, Spread::Split, false, env);
}

Expansion importAndroidCommonAllCommentMessageFromData(const TaskModel &kind, qint64 jobId,
                                                       const QList<CommentTarget> &targets, const QList<Device> &phones,
                                                       const Pacing &pacing, const BetchEnv &env)
{
    return comments(kind, jobId, PhoneTarget, targets, phones, pacing, Spread::Every, env);
}

Expansion importAndroidCommentMessageFromData(const TaskModel &kind, qint64 jobId, const QList<CommentTarget> &targets,
                                              const QList<Device> &phones, const Pacing &pacing, const BetchEnv &env)
{
    return comments(kind, jobId, PhoneTarget, targets, phones, pacing, Spread::Split, env);
}

Expansion importCommonHostFromAndroidData(const TaskModel &kind, qint64 jobId, const QStringList &hosts,
                                          const QList<Device> &phones, const Pacing &pacing, const BetchEnv &env)
{
    return links(kind, jobId, PhoneTarget, hosts, phones, pacing, Spread::Every, false, env);
}

Expansion importCommonHostSplitFromAndroidData(const TaskModel &kind, qint64 jobId, const QStringList &hosts,
                                               const QList<Device> &phones, const Pacing &pacing, const BetchEnv &env)
{
    return links(kind, jobId, PhoneTarget, hosts, phones, pacing, Spread::Split, false, env);
}

Expansion importAndroidSplitMessageFromData(const TaskModel &kind, qint64 jobId,
                                            const QList<TikTokMessageTarget> &targets, const QList<Device> &phones,
                                            const Pacing &pacing, const BetchEnv &env)
{
    MessagePick message;
    TextPick comment;
    return configsOver(kind, jobId, PhoneTarget, targets, phones, pacing, Spread::Split, false, env,
                       [&](const TikTokMessageTarget &m) {
                           return message.write(ConfigJson(), m.host, m.text, m.files)
                               .flag("follow", m.follow)
                               .flag("thumb", m.thumb)
                               .text("comment", comment.pick(m.comment))
                               .flag("mjust", m.mjust)
                               .done();
                       });
}

namespace {

Expansion shopee(const TaskModel &kind, qint64 jobId, const QList<ShopeeTarget> &targets, const QList<Device> &phones,
                 const Pacing &pacing, Spread spread, const BetchEnv &env)
{
    MessagePick message;
    return configsOver(
        kind, jobId, PhoneTarget, targets, phones, pacing, spread, false, env, [&](const ShopeeTarget &m) {
            return message.write(ConfigJson(), m.host, m.text, m.files).text("package", m.package).done();
        });
}

} // namespace

Expansion importShopeeAndroidEveryMessageFromData(const TaskModel &kind, qint64 jobId,
                                                  const QList<ShopeeTarget> &targets, const QList<Device> &phones,
                                                  const Pacing &pacing, const BetchEnv &env)
{
    return shopee(kind, jobId, targets, phones, pacing, Spread::Every, env);
}

Expansion importShopeeAndroidSplit2MessageFromData(const TaskModel &kind, qint64 jobId,
                                                   const QList<ShopeeTarget> &targets, const QList<Device> &phones,
                                                   const Pacing &pacing, const BetchEnv &env)
{
    return shopee(kind, jobId, targets, phones, pacing, Spread::Split, env);
}

Expansion importCommonGroupPostPositionAndroidFromData(const TaskModel &kind, qint64 jobId,
                                                       const QList<AndroidGroupPost> &records, const Pacing &pacing,
                                                       bool annoy, const BetchEnv &env)
{
    QList<CompanyQueueTaskModel> tasks;
    MessagePick message;
    TextPick group, position;
    for (const AndroidGroupPost &r : records) {
        const QString link = group.pick(r.groups);
        tasks.append(makeTask(kind, jobId, PhoneTarget, r.phoneId, kind.name,
                              message.write(ConfigJson(), link, r.text, r.files, r.fileCount)
                                  .text("position", position.pick(r.position))
                                  .flag("annoy", annoy)
                                  .text("comment", QString())
                                  .text("name", link)
                                  .done(),
                              0));
    }
    return {resetNextStart(std::move(tasks), pacing, env), 0};
}

Expansion importPostMessageFromAndroidData(const TaskModel &kind, qint64 jobId, const QList<AndroidPost> &records,
                                           const Pacing &pacing, const BetchEnv &env)
{
    QList<CompanyQueueTaskModel> tasks;
    TextPick text, position;
    FilePick files;
    for (const AndroidPost &r : records)
        tasks.append(makeTask(kind, jobId, PhoneTarget, r.phoneId, kind.name,
                              ConfigJson()
                                  .text("text", text.pick(r.text))
                                  .text("url", files.pick(r.files, r.fileCount))
                                  .text("position", position.pick(r.position))
                                  .done(),
                              0));
    return {resetNextStart(std::move(tasks), pacing, env), 0};
}

Expansion importAndroidCommonHostInfoFromData(const TaskModel &kind, qint64 jobId, const QList<Device> &phones,
                                              const QString &covers, const QString &avatars, const QString &sign)
{
    return hostInfo(kind, jobId, PhoneTarget, phones, covers, avatars, sign, nullptr);
}

} // namespace TBetchExpand
