// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "group_create_page.h"

#include "api/task_api.h"
#include "generated/l10n.h"
#include "model/browser_model.h"
#include "page/chat/chat_icons.h"
#include "page/chat/prompt_dialog.h"
#include "util/store/db_util.h"
#include "util/view/toasts.h"

#include <QPointer>
#include <QSet>

namespace GroupCreatePage {

QStringList members(const QString &text)
{
    QString joined = text;
    joined.replace(QStringLiteral("\r\n"), QStringLiteral("||"));
    joined.replace(QStringLiteral("\n"), QStringLiteral("||"));
    QStringList out;
    QSet<QString> seen;
    for (const QString &part : joined.split(QStringLiteral("||"))) {
        bool number = false;
        part.toLongLong(&number);
        if (part.isEmpty() || !number || seen.contains(part))
            continue;
        for (qsizetype i = 0; i < part.size(); ++i)
            if (!part.at(i).isDigit() && !(i == 0 && part.at(i) == QLatin1Char('+')))
                number = false;
        if (!number)
            continue;
        seen.insert(part);
        out.append(part);
    }
    return out;
}

QString config(qint64 host, const QString &name, const QString &avatar, const QStringList &members)
{
    // Written by hand so the keys keep their order.
    const auto text = [](const QString &value) {
        QString escaped = value;
        escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        return QLatin1Char('"') + escaped + QLatin1Char('"');
    };
    return QStringLiteral("{\"host\":%1,\"name\":%2,\"avatar\":%3,\"members\":%4}")
        .arg(host)
        .arg(text(name), text(avatar), text(members.join(QLatin1Char(','))));
}

PromptDialog *make(qint64 device)
{
    QList<PromptField> fields{{S::name(), ChatIcons::Users}, {S::members(), ChatIcons::User, false, true}};
    return new PromptDialog(
        S::groupCreate(), fields, 400,
        [device](QStringList texts, PromptDialog *dialog) -> QCoro::Task<PromptDialog::Outcome> {
            QPointer<PromptDialog> self(dialog);
            const QString name = texts.value(0).remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).left(100);
            if (name.isEmpty()) {
                Tools::showWarnToast(S::c9(), {.context = dialog});
                co_return PromptDialog::Outcome{false, {}};
            }
            const auto browser = DBUtil::instance->browser->record<BrowserModel>(QString::number(device));
            if (!browser) {
                Tools::showWarnToast(S::c10(), {.context = dialog});
                co_return PromptDialog::Outcome{false, {}};
            }
            const QStringList numbers = members(texts.value(1));
            if (numbers.isEmpty()) {
                Tools::showWarnToast(S::pifm(), {.context = dialog});
                co_return PromptDialog::Outcome{false, {}};
            }
            const QString task = config(browser->account.toLongLong(), name, QString(), numbers);
            const auto queued = co_await TaskApi::apiDezeTaskQuickAddBrowser(
                browser->id, task, QStringLiteral("WS_CREATE_GROUP"), QStringLiteral("create group"));
            if (self) {
                if (queued.ok)
                    Tools::showOkToast(S::c11(), {.context = self});
                else
                    Tools::showFailToast(queued.msg, {.context = self});
            }
            co_return PromptDialog::Outcome{true, {}};
        });
}

} // namespace GroupCreatePage
