// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "prompt_dialog.h"

#include "api/browser_api.h"
#include "api/im_api.h"
#include "api/task_api.h"
#include "chat_icons.h"
#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "model/browser_model.h"
#include "simple_input_decoration.h"
#include "util/store/boxes.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

PromptDialog::PromptDialog(std::function<QString()> title, const QList<PromptField> &fields, int width, Submit submit)
    : m_cancel(new QPushButton(this))
    , m_submit(new QPushButton(this))
    , m_onSubmit(std::move(submit))
{
    setFixedWidth(width);
    auto *column = BoxLayout::column(this, {20, 16, 20, 12});
    auto *heading = new QLabel(this);
    Tr::text(heading, std::move(title));
    heading->setObjectName(QStringLiteral("PageTitle"));
    Theme::setLook(heading, Theme::Look::PromptHeading);
    heading->setWordWrap(true);
    column->addWidget(heading);
    for (const PromptField &f : fields) {
        // Each field on a light strip (painted under the row), its mark in front.
        auto *row = new QHBoxLayout;
        row->setContentsMargins(8, 4, 8, 4);
        m_rows << row;
        row->addWidget(ChatIcons::label(f.icon, 16, Theme::Icon, this), 0,
                       f.multiline ? Qt::AlignTop : Qt::AlignVCenter);
        QWidget *field = nullptr;
        if (f.multiline) {
            auto *edit = new QPlainTextEdit(f.initial, this);
            // The label, with what to enter under it when the field says so.
            Tr::placeholder(edit, f.hint
                                      ? Tr::Make([label = f.label, hint = f.hint] { return label() + u'\n' + hint(); })
                                      : f.label);
            edit->setFixedHeight(5 * edit->fontMetrics().lineSpacing() + 12);
            field = edit;
        } else {
            auto *edit = new QLineEdit(f.initial, this);
            SimpleInputDecoration{}.applyTo(edit);
            Tr::placeholder(edit, f.label);
            if (f.maxLength > 0)
                edit->setMaxLength(f.maxLength);
            // A number field asks for digits but takes what is typed; the one who asked reads it.
            if (f.number)
                edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
            field = edit;
        }
        row->addWidget(field, 1);
        m_fields << field;
        column->addLayout(row);
    }
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette light = line->palette();
    light.setColor(QPalette::WindowText, Theme::Line);
    line->setPalette(light);
    column->addWidget(line);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cancel->setFlat(true);
    Tr::text(m_cancel, &S::cancel);
    Tr::text(m_submit, &S::submit);
    m_submit->setObjectName(QStringLiteral("Primary"));
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_submit);
    column->addLayout(buttons);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (PopupDialog *popup = PopupDialog::of(this))
            popup->closeDialog();
    });
    connect(m_submit, &QPushButton::clicked, this, [this] {
        if (m_busy)
            return;
        m_busy = true;
        [](QPointer<PromptDialog> self) -> QCoro::Task<> {
            // A copy of the call runs: the dialog may close meanwhile, and the call's captures with it.
            const Submit submit = self->m_onSubmit;
            const QStringList texts = self->texts();
            const Outcome outcome = co_await submit(texts, self);
            if (!self)
                co_return;
            self->m_busy = false;
            if (!outcome.close)
                co_return;
            self->m_value = outcome.value;
            if (PopupDialog *popup = PopupDialog::of(self))
                popup->closeDialog();
        }(this);
    });
}

void PromptDialog::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    for (const QHBoxLayout *row : std::as_const(m_rows))
        if (row->geometry().isValid())
            painter.fillRect(row->geometry(), Theme::Row);
}

QStringList PromptDialog::texts() const
{
    QStringList out;
    for (QWidget *field : m_fields) {
        if (auto *line = qobject_cast<QLineEdit *>(field))
            out << line->text();
        else if (auto *box = qobject_cast<QPlainTextEdit *>(field))
            out << box->toPlainText();
    }
    return out;
}

QCoro::Task<std::optional<QString>> PromptDialog::ask(QWidget *context, PromptDialog *dialog)
{
    QPointer<PromptDialog> watched(dialog);
    std::optional<QString> value;
    // The panel's own inner margin comes around the dialog.
    PopupDialog *popup = PopupDialog::open(context, dialog, QSize(dialog->width() + 20, 600));
    QObject::connect(popup, &PopupDialog::dialogClosed, popup, [&value, watched] {
        if (watched)
            value = watched->m_value;
    });
    co_await popup->closed();
    co_return value;
}

namespace Prompts {
namespace {

PromptDialog::Submit closeWith(std::function<QString(const QStringList &)> value)
{
    return [value](QStringList texts, PromptDialog *) -> QCoro::Task<PromptDialog::Outcome> {
        co_return PromptDialog::Outcome{true, value(texts)};
    };
}

QString first(const QStringList &texts)
{
    return texts.value(0);
}

} // namespace

QStringList groupLinks(const QString &text)
{
    QString cut = text;
    cut.replace(QLatin1Char('\n'), QLatin1Char('|'));
    cut.replace(QLatin1Char(' '), QLatin1Char('|'));
    cut.replace(QStringLiteral("https"), QStringLiteral("|https"));
    QStringList links;
    for (const QString &piece : cut.split(QLatin1Char('|')))
        if (!piece.isEmpty() && piece.startsWith(QLatin1String("http")))
            links << piece;
    return links;
}

namespace {

QString noHint()
{
    return {};
}

} // namespace

PromptDialog *rpaTextInput(std::function<QString()> title, char32_t icon, bool number, const QString &initial)
{
    // The one field has no hint.
    return new PromptDialog(std::move(title), {{noHint, icon, number, false, initial}}, 350, closeWith(first));
}

PromptDialog *rpaTextInput(const QString &title, char32_t icon, bool number, const QString &initial)
{
    return rpaTextInput([title] { return title; }, icon, number, initial);
}

PromptDialog *rpaTextTimeInput(std::function<QString()> title)
{
    return new PromptDialog(
        std::move(title), {{noHint, Icons::Fa::Pen}, {noHint, Icons::Fa::Clock, true, false, QStringLiteral("3")}}, 450,
        closeWith([](const QStringList &t) { return t.value(0) + QLatin1Char(':') + t.value(1); }));
}

PromptDialog *rpaTextTimeInput(const QString &title)
{
    return rpaTextTimeInput([title] { return title; });
}

PromptDialog *websiteTagChange()
{
    return new PromptDialog(&S::visitorTag, {{&S::cate, Icons::Fa::Tag}}, 350, closeWith(first));
}

PromptDialog *aiAddModel()
{
    return new PromptDialog(&S::aiAddModel, {{&S::modeName, Icons::Fa::Tag}}, 350, closeWith(first));
}

PromptDialog *groupLinkInput(qint64 browserId)
{
    return new PromptDialog(
        &S::joinGroup, {{&S::groupLink, Icons::Fa::Link, false, true}}, 350,
        [browserId](QStringList texts, PromptDialog *dialog) -> QCoro::Task<PromptDialog::Outcome> {
            if (texts.value(0).isEmpty()) {
                Tools::showWarnToast(S::c9(), {.context = dialog});
                co_return PromptDialog::Outcome{false, {}};
            }
            const auto device = Boxes::browsers().find(browserId);
            if (!device) {
                Tools::showWarnToast(S::c10(), {.context = dialog});
                co_return PromptDialog::Outcome{false, {}};
            }
            const qint64 host = device->account.toLongLong();
            const qint64 id = device->id;
            const QStringList links = groupLinks(texts.value(0));
            const auto queue = [id, host, links]() -> QCoro::Task<ApiResult> {
                int queued = 0;
                for (const QString &link : links) {
                    const QJsonObject config{{QStringLiteral("link"), link}, {QStringLiteral("host"), host}};
                    const QString text = QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact));
                    const auto added = co_await TaskApi::apiDezeTaskQuickAddBrowser(
                        id, text, QStringLiteral("WS_JOIN_GROUP"), QStringLiteral("join group"));
                    queued += added.ok ? 1 : 0;
                }
                co_return ApiResult{queued > 0, {}}; // none queued: "Fail"
            };
            // The device is told to look whenever a task was queued, even when the dialog has gone.
            const auto joined = co_await CallToast::answer(dialog, queue, {.okText = &S::c11, .overlaySeconds = 50});
            if (joined.answer.ok) {
                QTimer::singleShot(2000, [id] {
                    BrowserSendData wake;
                    wake.deviceId = id;
                    wake.cmd = 202;
                    BrowserApi::apiBrowserCmdTask(wake);
                });
            }
            co_return PromptDialog::Outcome{true, {}};
        });
}

PromptDialog *browserMsgDuringInput(qint64 browserId)
{
    const auto device = Boxes::browsers().find(browserId);
    if (!device) {
        // No such device here: an empty panel, closed by a click beside it or Escape.
        auto *blank = new PromptDialog(noHint, {}, 350, closeWith(first));
        for (QWidget *child : blank->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            child->hide();
        blank->setFixedHeight(120);
        return blank;
    }
    const QString initial = QString::number(device->msgReadDuring);
    return new PromptDialog(&S::msgReadDuring, {{&S::minSplitDuring, Icons::Fa::Clock, true, false, initial}}, 350,
                            [browserId](QStringList texts, PromptDialog *dialog) -> QCoro::Task<PromptDialog::Outcome> {
                                QPointer<PromptDialog> self(dialog);
                                if (texts.value(0).isEmpty()) {
                                    Tools::showWarnToast(S::c9(), {.context = dialog});
                                    co_return PromptDialog::Outcome{false, {}};
                                }
                                bool ok = false;
                                qint64 seconds = texts.value(0).toLongLong(&ok);
                                if (!ok)
                                    seconds = 300;
                                const qint64 device = browserId;
                                const auto save = [device, seconds] {
                                    return ImApi::apiBrowserMsgDuringMod(device, seconds);
                                };
                                co_await CallToast::run(self, save,
                                                        {.onOk = CallToast::Toast::None, .overlay = false});
                                co_return PromptDialog::Outcome{true, {}};
                            });
}

} // namespace Prompts
