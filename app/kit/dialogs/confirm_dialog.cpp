// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "confirm_dialog.h"

#include "generated/l10n.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"
#include "popup_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

ConfirmDialog::ConfirmDialog(Tr::Make title, Tr::Make text, Tr::Make yes)
    : m_title(new QLabel(this))
    , m_text(new QLabel(this))
    , m_cancel(new QPushButton(this))
    , m_yes(new QPushButton(this))
{
    setObjectName(QStringLiteral("ConfirmDialog"));
    Tr::text(m_title, std::move(title));
    Tr::text(m_text, std::move(text));
    Tr::text(m_yes, std::move(yes));
    Tr::text(m_cancel, &S::cancel);
    m_title->setObjectName(QStringLiteral("PageTitle"));
    // Both often carry outside text (a contact's name, a file name, a site): never read as markup.
    m_title->setTextFormat(Qt::PlainText);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_cancel->setObjectName(QStringLiteral("Link"));
    m_yes->setObjectName(QStringLiteral("Primary"));
    for (QPushButton *button : {m_cancel, m_yes})
        button->setCursor(Qt::PointingHandCursor);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addSpacing(12);
    buttons->addWidget(m_yes);
    auto *layout = BoxLayout::column(this, {24, 20, 24, 20}, 16);
    layout->addWidget(m_title);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    setMinimumWidth(360);
}

QString ConfirmDialog::text() const
{
    return m_text->text();
}

ConfirmDialog *ConfirmDialog::current(QWidget *context)
{
    QWidget *window = context ? context->window() : nullptr;
    if (!window)
        return nullptr;
    for (ConfirmDialog *dialog : window->findChildren<ConfirmDialog *>())
        if (PopupDialog *popup = PopupDialog::of(dialog); popup && popup->isOpen())
            return dialog;
    return nullptr;
}

QCoro::Task<bool> ConfirmDialog::ask(QWidget *context, Tr::Make title, Tr::Make text, Tr::Make yes)
{
    auto *content = new ConfirmDialog(std::move(title), std::move(text), std::move(yes));
    QPointer<PopupDialog> dialog = PopupDialog::open(context, content, QSize(440, 300));
    if (!dialog)
        co_return false; // no window to show it in; the dialog has dropped the content
    bool answer = false;
    connect(content->m_yes, &QPushButton::clicked, dialog, [&answer, dialog] {
        answer = true;
        dialog->closeDialog();
    });
    connect(content->m_cancel, &QPushButton::clicked, dialog, &PopupDialog::closeDialog);
    co_await dialog->closed();
    co_return answer;
}
