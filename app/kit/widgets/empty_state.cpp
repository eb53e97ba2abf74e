// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "empty_state.h"

#include "generated/l10n.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

EmptyState::EmptyState(QWidget *parent)
    : QWidget(parent)
    , m_text(new QLabel(S::noContent(), this))
{
    auto *leaf = new QLabel(this);
    leaf->setFixedSize(80, 80);
    leaf->setPixmap(QPixmap(QStringLiteral(":/assets/img/leaf.png")));
    leaf->setScaledContents(true);
    m_text->setObjectName(QStringLiteral("EmptyText"));
    connect(S::notifier(), &LanguageNotifier::languageChanged, this, [this] { m_text->setText(S::noContent()); });

    auto *row = new QHBoxLayout(this);
    row->addStretch();
    row->addWidget(leaf);
    row->addSpacing(8);
    row->addWidget(m_text);
    row->addStretch();
    // Clicks reach the table underneath (nothing to do here, but nothing is swallowed either).
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString EmptyState::text() const
{
    return m_text->text();
}
