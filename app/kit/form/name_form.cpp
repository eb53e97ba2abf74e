// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "name_form.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/list/list_bar.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

// Stacks a title bar over one centred name field and turns the bar's single action into the
// submitted signal. It neither checks nor sends the name; the owner reads it through nameField().
NameForm::NameForm(MessageText title, MessageText suffix, const QString &name, QWidget *parent)
    : QWidget(parent)
{
    auto *column = BoxLayout::column(this, {});
    auto *bar = new ListBar(this);
    bar->setContentsMargins(24, 12, 24, 0);
    bar->setTitle(title);
    bar->setActions({{&S::submit, Icons::Fa::Check, [this] { Q_EMIT submitted(); }}});
    // The buttons are read after setActions(), which was given one action, so the first is Submit.
    m_submit = bar->actionButtons().first();
    m_submit->setObjectName(QStringLiteral("submit"));
    column->addWidget(bar);
    m_field = new QLineEdit(name, this);
    m_field->setObjectName(QStringLiteral("name"));
    m_field->setFixedWidth(400);
    m_field->addAction(Icons::faIcon(Icons::Fa::Tag, 14, Theme::Primary), QLineEdit::LeadingPosition);
    // The kind of name stands inside the field at its end, where typing never reaches; the room
    // kept for it follows its text in the language switched to.
    auto *after = new QLabel(suffix ? suffix() : QString(), m_field);
    after->setObjectName(QStringLiteral("NameKind"));
    // A click on the label reaches the field beneath it and places the cursor there.
    after->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *inside = BoxLayout::row(m_field, {0, 0, 6, 0});
    inside->addStretch();
    inside->addWidget(after);
    const auto keepRoom = [this, after] {
        // A label 40 wide keeps 48 free: the 6 of the row's right margin and 2 between the typed
        // text and the label. An empty label keeps none.
        m_field->setTextMargins(0, 0, after->text().isEmpty() ? 0 : after->sizeHint().width() + 8, 0);
    };
    keepRoom();
    // The label is the connection's context, so the lambda stops being called once the label is
    // gone with the form.
    if (suffix)
        connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, after, [after, suffix, keepRoom] {
            // The new text goes in first, because keepRoom() measures the label as it stands.
            after->setText(suffix());
            keepRoom();
        });
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_field);
    row->addStretch();
    column->addSpacing(24);
    column->addLayout(row);
    column->addStretch();
}
