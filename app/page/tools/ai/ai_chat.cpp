// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_chat.h"

#include "ai_func.h"
#include "api/ai_client.h"
#include "util/log/logger.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "websocket/model_sync.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace AiChat {

namespace {

// The most tool calls one answer acts on; the others are left out.
constexpr int MaxCallsPerAnswer = 8;

} // namespace

QString systemText()
{
    return QStringLiteral("您是一个我们社媒群控软件Morvane使用助手，可以快速帮助客户创建采集任务，群控任务，分析系统异常，"
                          "指导用户使用!");
}

QList<AiHistoryModel> getHistory()
{
    QList<AiHistoryModel> history = Settings::aiAssient.get();
    if (history.isEmpty())
        history.append(AiHistoryModel{QStringLiteral("system"), systemText()});
    return history;
}

QJsonObject toMessage(const AiHistoryModel &message)
{
    static const QStringList own = {QStringLiteral("user"), QStringLiteral("assistant"), QStringLiteral("system")};
    const QString role = own.contains(message.role) ? message.role : QStringLiteral("tool");
    return {{QStringLiteral("role"), role}, {QStringLiteral("content"), message.content}};
}

AiHistoryModel fromMessage(const QJsonObject &message)
{
    return {message.value(QStringLiteral("role")).toString(), message.value(QStringLiteral("content")).toString()};
}

QList<AiHistoryModel> shown(const QList<AiHistoryModel> &history)
{
    QList<AiHistoryModel> newestFirst;
    for (const AiHistoryModel &message : history)
        if (message.role != QLatin1String("system"))
            newestFirst.append(message);
    for (qsizetype i = 0; i < newestFirst.size(); ++i)
        newestFirst[i].show = i == 0 || newestFirst.at(i - 1).role != newestFirst.at(i).role;
    return QList<AiHistoryModel>(newestFirst.crbegin(), newestFirst.crend());
}

void clearLeftOverFlags()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    if (Settings::aiProcess.get())
        Settings::aiProcess.set(false);
    if (!Settings::aiDonwload.get().isEmpty())
        Settings::aiDonwload.set(QString());
}

QCoro::Task<SendResult> send(QWidget *context, QString text)
{
    const QString model = Settings::aiModelSel.get();
    if (model.isEmpty())
        co_return SendResult{SendOutcome::NoModel, {}};
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        co_return SendResult{SendOutcome::Empty, {}};
    // Two sends at once would each write back the conversation they read and lose the other's.
    if (Settings::aiProcess.get())
        co_return SendResult{SendOutcome::Busy, {}};

    QList<AiHistoryModel> history = getHistory();
    history.prepend(AiHistoryModel{QStringLiteral("user"), trimmed});
    Settings::aiProcess.set(true);
    Settings::aiAssient.set(history);

    QJsonArray messages;
    for (auto it = history.crbegin(); it != history.crend(); ++it)
        messages.append(toMessage(*it));
    // The conversation is the operator's: the log names its size, never its text.
    logger().info(QStringLiteral("assistant: asking %1 with %2 messages").arg(model).arg(messages.size()));

    const AiFunc::Screen screen(context);
    const ApiValue<QJsonObject> answer = co_await Tools::aiClient().chat(model, messages, AiFunc::getToolText());
    Settings::aiProcess.set(false);
    if (!answer.ok)
        co_return SendResult{SendOutcome::Failed, answer.msg};
    const QJsonObject message = answer.value.value(QStringLiteral("message")).toObject();
    logger().info(QStringLiteral("assistant answer: %1 characters, %2 tool calls")
                      .arg(message.value(QStringLiteral("content")).toString().size())
                      .arg(message.value(QStringLiteral("tool_calls")).toArray().size()));

    // Read again: the conversation may have been cleared while the answer was awaited.
    history = Settings::aiAssient.get();
    const QJsonArray calls = message.value(QStringLiteral("tool_calls")).toArray();
    if (!calls.isEmpty()) {
        // One answer acts on a few calls and opens the comment form at most once: a model that
        // repeats a call a thousand times does not open a thousand forms in a row.
        int acted = 0;
        int left = 0;
        bool formShown = false;
        for (const QJsonValue &entry : calls) {
            const QJsonObject function = entry.toObject().value(QStringLiteral("function")).toObject();
            const QString name = function.value(QStringLiteral("name")).toString();
            const bool form = AiFunc::opensForm(name);
            if (acted >= MaxCallsPerAnswer || (form && formShown)) {
                ++left;
                continue;
            }
            ++acted;
            formShown = formShown || form;
            const QString result =
                co_await AiFunc::call(screen.get(), name, function.value(QStringLiteral("arguments")).toObject());
            // Each result is kept as it comes, so a later call that fails loses none of them.
            history = Settings::aiAssient.get();
            history.prepend(AiHistoryModel{QStringLiteral("tool"), result});
            Settings::aiAssient.set(history);
        }
        if (left > 0)
            logger().warning(QStringLiteral("assistant: %1 more tool calls of one answer left out").arg(left));
        co_return SendResult{SendOutcome::Done, {}};
    }
    const AiHistoryModel reply = fromMessage(message);
    if (!reply.content.isEmpty()) {
        history.prepend(AiHistoryModel{reply.role.isEmpty() ? QStringLiteral("assistant") : reply.role, reply.content});
        Settings::aiAssient.set(history);
    }
    co_return SendResult{SendOutcome::Done, {}};
}

bool installBusy()
{
    return !Settings::aiDonwload.get().isEmpty();
}

QCoro::Task<bool> install(QString name)
{
    if (installBusy())
        co_return false;
    Settings::aiDonwload.set(name);
    const ApiResult pulled = co_await Tools::aiClient().pull(name);
    if (!pulled.ok)
        logger().warning(QStringLiteral("assistant: installing %1 failed: %2").arg(name, pulled.msg));
    Settings::aiDonwload.set(QString());
    co_await Sync::syncModels();
    co_return pulled.ok;
}

QCoro::Task<bool> update(QString name)
{
    const ApiResult pulled = co_await Tools::aiClient().pull(name);
    if (!pulled.ok) {
        logger().warning(QStringLiteral("assistant: updating %1 failed: %2").arg(name, pulled.msg));
        co_return false;
    }
    co_await Sync::syncModels();
    co_return true;
}

QCoro::Task<bool> uninstall()
{
    const QString name = Settings::aiModelSel.get();
    if (name.isEmpty())
        co_return false;
    const ApiResult removed = co_await Tools::aiClient().remove(name);
    if (!removed.ok) {
        logger().warning(QStringLiteral("assistant: removing %1 failed: %2").arg(name, removed.msg));
        co_return false;
    }
    co_await Sync::syncModels();
    Settings::aiModelSel.set(QString());
    co_return true;
}

} // namespace AiChat
