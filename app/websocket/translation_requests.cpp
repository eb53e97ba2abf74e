// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "translation_requests.h"

#include "api/browser_im.h"
#include "model/record_json_text.h"
#include "model/topic.h"
#include "model/translate_query.h"
#include "model/wa_api_model.h"
#include "model/website_model.h"
#include "msg_id.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/tables/sys_languages.h"

#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace TranslationRequests {

QList<Wanted> prepare(const QStringList &texts, const QString &target)
{
    QList<Wanted> out;
    // The texts already taken, so a chat's history costs in proportion to its length.
    QSet<QString> taken;
    for (const QString &text : texts) {
        if (tooLong(text) || text.trimmed().isEmpty() || taken.contains(text))
            continue;
        taken.insert(text);
        out.append({text, Topic::msgTrId(text, target)});
    }
    return out;
}

QList<CsMsgModel> frames(const QStringList &texts, const QString &target, const QString &chatId, qint64 nowSeconds)
{
    return frames(prepare(texts, target), target, chatId, nowSeconds);
}

QList<CsMsgModel> frames(const QList<Wanted> &texts, const QString &target, const QString &chatId, qint64 nowSeconds)
{
    Box &box = Settings::box();
    QStringList wanted;
    QList<QPair<QString, QVariant>> times;
    for (const Wanted &text : texts) {
        if (box.contains(text.key))
            continue;
        const QString last = Topic::chatLast(text.key);
        if (box.contains(last) && nowSeconds - box.get(last).toLongLong() < RepeatAfterSeconds)
            continue;
        wanted << text.text;
        times.append({last, nowSeconds});
    }
    // A chat's whole history may be asked for: the times reach the file off the window's thread.
    if (!times.isEmpty())
        box.putAllLater(times);
    QList<CsMsgModel> out;
    for (qsizetype start = 0; start < wanted.size();) {
        TranslateQuery data{{}, target, chatId};
        qsizetype chars = 0;
        for (; start < wanted.size() && data.querys.size() < PerFrame; ++start) {
            const QString &text = wanted.at(start);
            if (!data.querys.isEmpty() && chars + text.size() > FrameChars)
                break;
            chars += text.size();
            data.querys.append(QString(text).replace(QLatin1Char('\n'), QStringLiteral("<->")));
        }
        out << CsMsgModel{MsgId::genMsgId(), 500, QString::fromUtf8(Record::toJsonText(data))};
    }
    return out;
}

namespace {

Channel &channel()
{
    static Channel installed;
    return installed;
}

bool channelOpen()
{
    return channel().open && channel().open();
}

} // namespace

void setChannel(Channel to)
{
    channel() = std::move(to);
}

int request(const QStringList &texts, const QString &target, const QString &chatId)
{
    if (!channelOpen())
        return 0;
    return request(prepare(texts, target), target, chatId);
}

int request(const QList<Wanted> &texts, const QString &target, const QString &chatId)
{
    if (!channelOpen())
        return 0;
    int sent = 0;
    for (const CsMsgModel &frame : frames(texts, target, chatId, QDateTime::currentSecsSinceEpoch()))
        sent += channel().send(frame) ? 1 : 0;
    return sent;
}

QCoro::Task<int> requestInTurns(QList<Wanted> texts, QString target, QString chatId)
{
    int sent = 0;
    for (qsizetype from = 0; from < texts.size(); from += TextsPerTurn) {
        if (from > 0)
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (!Settings::isOpen())
            break;
        sent += request(texts.mid(from, TextsPerTurn), target, chatId);
    }
    co_return sent;
}

int reqTranslateWebsiteChat(qint64 visitorId)
{
    QStringList texts;
    for (qint64 id : Settings::websiteVisitorMessage(visitorId).get()) {
        const auto message = Boxes::websiteVisitorMessages().find(id);
        if (!message || !message->inout)
            continue;
        const qsizetype bar = message->message.indexOf(QStringLiteral("||"));
        if (bar < 0 || message->message.left(bar) != QLatin1String("text"))
            continue;
        texts << message->message.mid(bar + 2);
    }
    return request(texts, Settings::sitelang(visitorId).get(SysLanguages::systemLanguage()), Topic::sitelang(visitorId));
}

int reqTranslateImChat(qint64 conversationId)
{
    QStringList texts;
    for (const ImMessageModel &m : ImLists::records(conversationId)) {
        if (!m.isIn)
            continue;
        const QJsonObject body = QJsonDocument::fromJson(m.content.toUtf8()).object();
        if (body.value(QStringLiteral("ctype")).toInteger(-1) == 0)
            texts << body.value(QStringLiteral("content")).toString();
    }
    return request(texts, Settings::imLang(conversationId).get(SysLanguages::systemLanguage()), Topic::imLang(conversationId));
}

int reqTranslateWaChat(qint64 contactId)
{
    QStringList texts;
    const Settings::Key<QList<qint64>> conversation{Topic::waConversation(contactId), QList<qint64>()};
    for (const qint64 id : conversation.get()) {
        const auto m = Boxes::waMessages().find(id);
        if (!m || !m->inout)
            continue;
        const QJsonObject body = QJsonDocument::fromJson(m->content.toUtf8()).object();
        if (body.value(QStringLiteral("type")).toString() == QLatin1String("template"))
            continue;
        QString text = body.value(QStringLiteral("text")).toObject().value(QStringLiteral("body")).toString();
        for (const char *media : {"image", "video", "document"})
            if (text.isEmpty())
                text = body.value(QLatin1String(media)).toObject().value(QStringLiteral("caption")).toString();
        if (!text.isEmpty())
            texts << text;
    }
    return request(texts, Settings::wslang(contactId).get(SysLanguages::systemLanguage()), Topic::wslang(contactId));
}

} // namespace TranslationRequests
