// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "group_create_page.h"

#include "api/file_ext.h"
#include "api/task_api.h"
#include "generated/l10n.h"
#include "kit/chat/chat_icons.h"
#include "kit/chat/prompt_dialog.h"
#include "kit/chat/ws_avatar.h"
#include "kit/pick/picker_dialog.h"
#include "kit/pick/picker_kinds.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "library_picture.h"
#include "model/browser_model.h"
#include "model/record_json_text.h"
#include "util/store/boxes.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>

#include <memory>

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
        // Digits only: the number carries its international code without "+" or a sign.
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                number = false;
        if (!number)
            continue;
        seen.insert(part);
        out.append(part);
    }
    return out;
}

namespace {

// The task's settings, keys in this order.
struct GroupConfig
{
    qint64 host = 0;
    QString name;
    QString avatar;
    QString members;
    MV_RECORD(GroupConfig, 0, MV_FIELD(host, "host", -1), MV_FIELD(name, "name", -1), MV_FIELD(avatar, "avatar", -1),
              MV_FIELD(members, "members", -1))
};

} // namespace

QString config(qint64 host, const QString &name, const QString &avatar, const QStringList &members)
{
    return QString::fromUtf8(Record::toJsonText(GroupConfig{host, name, avatar, members.join(QLatin1Char(','))}));
}

namespace {

// The group's picture beside the name: the library picture chosen by a click, the group symbol
// while there is none.
class GroupPicture : public QWidget
{
public:
    static constexpr int Side = 42;
    static constexpr int Ring = 3; // white, around the picture

    explicit GroupPicture(std::shared_ptr<QString> address, QWidget *parent)
        : QWidget(parent)
        , m_address(std::move(address))
    {
        setObjectName(QStringLiteral("groupPicture"));
        setFixedSize(Side, Side);
        setCursor(Qt::PointingHandCursor);
        Tr::toolTip(this, &S::selectPic);
        rebuild();
    }

    QCoro::Task<> choose()
    {
        const QPointer<GroupPicture> self(this);
        const QString address = co_await LibraryPicture::choose(this);
        if (!self || address.isEmpty())
            co_return;
        *m_address = address;
        rebuild();
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            choose();
    }

private:
    // A new view for every address, so the new picture loads.
    void rebuild()
    {
        delete m_avatar;
        WsAvatar::Options options;
        options.width = Side;
        options.border = Ring;
        options.group = true;
        m_avatar = new WsAvatar(*m_address, options, this);
        m_avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_avatar->show();
    }

    std::shared_ptr<QString> m_address;
    WsAvatar *m_avatar = nullptr;
};

} // namespace

PromptDialog *make(qint64 device)
{
    QList<PromptField> fields{{&S::name, Icons::Fa::Users, false, false, {}, 100},
                              {&S::members, Icons::Fa::User, false, true, {}, 0, &S::groupMember}};
    auto avatar = std::make_shared<QString>();
    auto *dialog = new PromptDialog(
        &S::groupCreate, fields, 400,
        [device, avatar](QStringList texts, PromptDialog *dialog) -> QCoro::Task<PromptDialog::Outcome> {
            QPointer<PromptDialog> self(dialog);
            const QString name = texts.value(0).remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).left(100);
            if (name.isEmpty()) {
                Tools::showWarnToast(S::c9(), {.context = dialog});
                co_return PromptDialog::Outcome{false, {}};
            }
            const auto browser = Boxes::browsers().find(device);
            if (!browser) {
                Tools::showWarnToast(S::c10(), {.context = dialog});
                co_return PromptDialog::Outcome{false, {}};
            }
            const QStringList numbers = members(texts.value(1));
            if (numbers.isEmpty()) {
                Tools::showWarnToast(S::pifm(), {.context = dialog});
                co_return PromptDialog::Outcome{false, {}};
            }
            const QString task = config(browser->account.toLongLong(), name, *avatar, numbers);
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
    // The picture takes the place of the name field's mark.
    auto *nameRow = qobject_cast<QBoxLayout *>(dialog->layout()->itemAt(1)->layout());
    if (nameRow) {
        delete nameRow->itemAt(0)->widget();
        nameRow->insertWidget(0, new GroupPicture(avatar, dialog));
    }
    return dialog;
}

} // namespace GroupCreatePage
