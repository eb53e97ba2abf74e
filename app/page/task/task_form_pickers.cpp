// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "task_form_pickers.h"

#include "task_config.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/toast/toasts.h"
#include "generated/l10n.h"

#include <generated/l10n.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool needsCompany(const QString &uiType, bool single)
{
    if (uiType == QLatin1String("android") || uiType == QLatin1String("browser") || uiType == QLatin1String("ws_ad"))
        return true;
    return !single && uiType == QLatin1String("file");
}

// Names records by what they are stored as, and lets the operator type them.
class MinimalPickers : public TaskFormPickers
{
public:
    QCoro::Task<QList<Choice>> lookup(QString, QList<QJsonValue> ids) override
    {
        QList<Choice> out;
        for (const QJsonValue &id : ids)
            out << Choice{id, TaskFormRules::inputText(id)};
        co_return out;
    }

    QCoro::Task<std::optional<QList<Choice>>> choose(QWidget *context, Request request) override
    {
        if (request.uid == 0 && needsCompany(request.uiType, request.single)) {
            Tools::showWarnToast(S::selectOneItem(), {.context = context});
            co_return std::nullopt;
        }
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        auto *title = new QLabel(request.label, content);
        title->setObjectName(QStringLiteral("PickerTitle"));
        auto *edit = new QLineEdit(content);
        edit->setObjectName(QStringLiteral("choice"));
        edit->setPlaceholderText(request.hint);
        QStringList shown;
        for (const Choice &c : request.current)
            shown << TaskFormRules::inputText(c.id);
        edit->setText(shown.join(QLatin1Char(',')));
        auto *buttons = new QHBoxLayout;
        auto *cancel = new QPushButton(S::cancel(), content);
        cancel->setObjectName(QStringLiteral("Link"));
        auto *submit = new QPushButton(S::submit(), content);
        submit->setObjectName(QStringLiteral("Primary"));
        buttons->addStretch();
        buttons->addWidget(cancel);
        buttons->addWidget(submit);
        column->addWidget(title);
        column->addWidget(edit);
        column->addLayout(buttons);

        QPointer<PopupDialog> dialog = PopupDialog::open(context, content, QSize(480, 200));
        if (!dialog)
            co_return std::nullopt;
        auto accepted = std::make_shared<bool>(false);
        QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->close(); });
        QObject::connect(submit, &QPushButton::clicked, dialog, [dialog, accepted] {
            *accepted = true;
            dialog->close();
        });
        QString text = edit->text();
        QObject::connect(edit, &QLineEdit::textChanged, dialog, [&text](const QString &t) { text = t; });
        co_await dialog->closed();
        if (!*accepted)
            co_return std::nullopt;
        QList<Choice> out;
        const bool digests = TaskFormRules::storesText(request.uiType);
        for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString trimmed = part.trimmed();
            bool ok = false;
            const qint64 id = trimmed.toLongLong(&ok);
            if (digests)
                out << Choice{trimmed, trimmed};
            else if (ok && id != 0)
                out << Choice{id, trimmed};
            if (request.single && !out.isEmpty())
                break;
        }
        co_return out;
    }
};

TaskFormPickers *&current()
{
    static TaskFormPickers *pickers = nullptr;
    return pickers;
}

} // namespace

TaskFormPickers &TaskFormPickers::minimal()
{
    static MinimalPickers pickers;
    return pickers;
}

TaskFormPickers &TaskFormPickers::instance()
{
    return current() ? *current() : minimal();
}

void TaskFormPickers::install(TaskFormPickers *pickers)
{
    current() = pickers;
}

bool TaskFormPickers::installed()
{
    return current() != nullptr;
}
