// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Mail, page creation and posts, pins, posts, Reddit, search visits, group shares, live-comment
// copies and the hand-publish batches of the listing pages.
#include "betch_engine.h"
#include "betch_expand.h"
#include "betch_picks.h"
#include "config_json.h"

#include <algorithm>

namespace TBetchExpand {

using namespace Engine;
using namespace Betch;

namespace {

template<typename T, typename Make>
Expansion split(const TaskModel &kind, qint64 jobId, const QList<T> &items, const QList<Device> &devices,
                const Pacing &pacing, const BetchEnv &env, Make &&make)
{
    return configsOver(kind, jobId, BrowserTarget, items, devices, pacing, Spread::Split, false, env,
                       std::forward<Make>(make));
}

Expansion liveCopy(const TaskModel &kind, qint64 jobId, const QList<LiveCopy> &records, const QList<Device> &devices,
                   const Pacing &pacing, Spread spread, const QString &ed, const BetchEnv &env)
{
    return configsOver(kind, jobId, BrowserTarget, records, devices, pacing, spread, sharedTimeline(ed), env,
                       [&](const LiveCopy &r) {
                           return ConfigJson()
                               .text("host", r.host)
                               .text("sync_host", r.syncHost)
                               .number("time", r.time)
                               .number("min_sec", r.minSec)
                               .number("max_sec", r.maxSec)
                               .done();
                       });
}

} // namespace

Expansion importMailSendMessageFromData(const TaskModel &kind, qint64 jobId, const QList<MailRecord> &mails,
                                        const QList<Device> &devices, qint64 min, qint64 max, qint64 dayMax,
                                        const BetchEnv &env)
{
    // Around the clock from now: the day's cap moves on to the next local midnight.
    Expansion out;
    const Pacing pacing{min, max, dayMax, 0, Pacer::NoWindowEnd, 0};
    const QList<QPair<qint64, qint64>> slices = countDeviceTasks(mails.size(), devices.size());
    Pacer pacer(pacing, env);
    const qint64 t0 = env.now();
    for (qsizetype d = 0; d < devices.size(); ++d) {
        const QPair<qint64, qint64> range = slices.value(d);
        if (range.first == range.second)
            break;
        Timeline line;
        pacer.start(line, t0);
        const QString remark = deviceRemark(kind, devices[d].name);
        for (qint64 k = range.first; k < range.second; ++k) {
            const MailRecord &m = mails[k];
            out.tasks.append(
                makeTask(kind, jobId, BrowserTarget, devices[d].id, remark,
                         ConfigJson().text("sendto", m.sendto).text("title", m.title).text("content", m.content).done(),
                         line.t));
            pacer.step(line);
        }
    }
    return out;
}

Expansion importCommonPageCreateFromData(const TaskModel &kind, qint64 jobId, const QList<PageRecord> &pages,
                                         const QList<Device> &devices, const Pacing &pacing, const BetchEnv &env)
{
    return split(kind, jobId, pages, devices, pacing, env, [](const PageRecord &p) {
        return ConfigJson()
            .text("name", p.name)
            .text("cate", p.cate)
            .text("sign", p.sign)
            .text("website", p.website)
            .text("email", p.email)
            .text("avatar", p.avatar)
            .text("cover", p.cover)
            .done();
    });
}

Expansion importPublicPagePostFromData(const TaskModel &kind, qint64 jobId, const QList<PageMedia> &pages,
                                       qint64 intervalMinutes, const BetchEnv &env)
{
    Expansion out;
    const qint64 now = env.now();
    const qint64 step = std::clamp(intervalMinutes, -LatestStart / 60, LatestStart / 60) * 60;
    for (const PageMedia &page : pages) {
        qint64 t = now;
        const QString remark = deviceRemark(kind, page.pageId);
        for (const QString &digest : page.files) {
            out.tasks.append(
                makeTask(kind, jobId, BrowserTarget, page.deviceId, remark,
                         ConfigJson().text("pid", page.pageId).text("text", QString()).text("url", digest).done(), t));
            t = later(t, step);
        }
    }
    return out;
}

Expansion importCommonPinterestPostSplitFromData(const TaskModel &kind, qint64 jobId, const QList<PinRecord> &pins,
                                                 const QList<Device> &devices, const Pacing &pacing,
                                                 const BetchEnv &env)
{
    TextPick title, desc, link;
    FilePick files;
    return split(kind, jobId, pins, devices, pacing, env, [&](const PinRecord &p) {
        return ConfigJson()
            .text("title", title.pick(p.title))
            .text("desc", desc.pick(p.desc))
            .text("link", link.pick(p.link))
            .text("url", files.pick(p.files, p.fileCount))
            .done();
    });
}

Expansion importCommonPostSplitFromData(const TaskModel &kind, qint64 jobId, const QList<PostContent> &posts,
                                        const QList<Device> &devices, const Pacing &pacing, const BetchEnv &env)
{
    TextPick text;
    FilePick files;
    return split(kind, jobId, posts, devices, pacing, env, [&](const PostContent &p) {
        return ConfigJson().text("text", text.pick(p.text)).text("url", files.pick(p.files, p.fileCount)).done();
    });
}

Expansion importCommonVkPostSplitFromData(const TaskModel &kind, qint64 jobId, const QList<VkPostContent> &posts,
                                          const QList<Device> &devices, const Pacing &pacing, const BetchEnv &env)
{
    TextPick text;
    FilePick files;
    return split(kind, jobId, posts, devices, pacing, env, [&](const VkPostContent &p) {
        return ConfigJson()
            .text("text", text.pick(p.text))
            .text("url", files.pick(p.files, p.fileCount))
            .text("clip", p.clip ? QStringLiteral("1") : QStringLiteral("0"))
            .done();
    });
}

Expansion importCommonPostPositionSplitFromData(const TaskModel &kind, qint64 jobId, const QList<PositionedPost> &posts,
                                                const QList<Device> &devices, const Pacing &pacing, const BetchEnv &env)
{
    return split(kind, jobId, posts, devices, pacing, env, [](const PositionedPost &p) {
        return ConfigJson().text("text", p.text).text("url", p.url).text("position", p.position).done();
    });
}

Expansion importRedditPostFromData(const TaskModel &kind, qint64 jobId, const QList<RedditRecord> &posts,
                                   const QList<Device> &devices, const Pacing &pacing, const BetchEnv &env)
{
    TextPick title, content;
    FilePick files;
    return split(kind, jobId, posts, devices, pacing, env, [&](const RedditRecord &p) {
        const QString pickedTitle = title.pick(p.title);
        const QString pickedText = content.pick(p.content);
        const QString pickedFiles = files.pick(p.files, p.fileCount);
        const bool textual = p.ptype == QLatin1String("TEXT") || p.ptype == QLatin1String("LINK");
        return ConfigJson()
            .text("ptype", p.ptype)
            .text("group", p.group)
            .text("title", pickedTitle)
            .text("content", textual ? pickedText : pickedFiles)
            .done();
    });
}

Expansion importCommonSeoFromData(const TaskModel &kind, qint64 jobId, const SeoRecord &visit,
                                  const QList<Device> &devices, qint64 min, qint64 max, const BetchEnv &env)
{
    Expansion out;
    const QString config = ConfigJson()
                               .text("keyword", visit.keyword)
                               .text("submit", visit.submit)
                               .text("operates", visit.operates)
                               .flag("reset", visit.reset)
                               .flag("ip_random", visit.ipRandom)
                               .done();
    const qint64 now = env.now();
    for (const Device &device : devices) {
        qint64 t = now;
        const QString remark = deviceRemark(kind, device.name);
        for (qint64 i = 0; i < visit.count; ++i) {
            out.tasks.append(makeTask(kind, jobId, BrowserTarget, device.id, remark, config, t));
            t = later(t, paceGap(min, max, env));
        }
    }
    return out;
}

Expansion importCommonGroupPostShareFromData(const TaskModel &kind, qint64 jobId, const QStringList &links,
                                             const QList<ShareGroup> &groups, qint64 min, qint64 max, qint64 dayMax,
                                             qint64 startDay, const BetchEnv &env)
{
    QList<CompanyQueueTaskModel> tasks;
    TextPick text;
    for (const ShareGroup &group : groups)
        for (const QString &link : links)
            tasks.append(makeTask(
                kind, jobId, BrowserTarget, group.deviceId, kind.name,
                ConfigJson().text("host", link).text("text", text.pick(group.text)).text("name", group.name).done(), 0));
    return {resetNextStart(std::move(tasks), Pacing{min, max, dayMax, WholeDayStart, WholeDayEnd, startDay}, env), 0};
}

Expansion importEverySyncLiveCommentMessageFromData(const TaskModel &kind, qint64 jobId, const QList<LiveCopy> &records,
                                                    const QList<Device> &devices, const Pacing &pacing,
                                                    const QString &ed, const BetchEnv &env)
{
    return liveCopy(kind, jobId, records, devices, pacing, Spread::Every, ed, env);
}

Expansion importSyncLiveCommentDezeTaskFromData(const TaskModel &kind, qint64 jobId, const QList<LiveCopy> &records,
                                                const QList<Device> &devices, const Pacing &pacing, const QString &ed,
                                                const BetchEnv &env)
{
    return liveCopy(kind, jobId, records, devices, pacing, Spread::Split, ed, env);
}

Expansion importQuentaGroupPostPositionFromData(const TaskModel &kind, qint64 jobId,
                                                const QList<QuentaGroupPost> &records, qint64 min, qint64 max,
                                                qint64 dayMax, const BetchEnv &env)
{
    QList<CompanyQueueTaskModel> tasks;
    for (const QuentaGroupPost &r : records)
        tasks.append(makeTask(
            kind, jobId, BrowserTarget, r.deviceId, kind.name,
            ConfigJson().text("host", r.host).text("text", r.text).text("url", r.url).text("position", r.position).done(),
            0));
    return {resetNextStart(std::move(tasks), Pacing{min, max, dayMax, WholeDayStart, WholeDayEnd, 0}, env), 0};
}

Expansion importQuentaPostPositionSplitFromData(const TaskModel &kind, qint64 jobId, const QList<PositionedPost> &posts,
                                                const QList<Device> &devices, qint64 min, qint64 max,
                                                const BetchEnv &env)
{
    Expansion out;
    const qint64 now = env.now();
    for (const Device &device : devices) {
        qint64 t = now;
        const QString remark = deviceRemark(kind, device.name);
        for (const PositionedPost &p : posts) {
            out.tasks.append(
                makeTask(kind, jobId, BrowserTarget, device.id, remark,
                         ConfigJson().text("text", p.text).text("url", p.url).text("position", p.position).done(), t));
            t = later(t, paceGap(min, max, env));
        }
    }
    return out;
}

} // namespace TBetchExpand
