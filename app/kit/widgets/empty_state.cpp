// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "empty_state.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/tr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

// Two centred placeholders for lists with nothing in them. EmptyState is passive and renews its
// text on each language change; NoAccountState offers a button that runs the callback it was
// given. Both centre their contents between equal stretches.
EmptyState::EmptyState(QWidget *parent)
    : QWidget(parent)
    , m_text(new QLabel(S::noContent(), this))
{
    auto *leaf = new QLabel(this);
    leaf->setFixedSize(80, 80);
    leaf->setPixmap(QPixmap(QStringLiteral(":/assets/img/leaf.png")));
    // Fits the picture to the fixed 80 by 80 label whatever its own size.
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

NoAccountState::NoAccountState(std::function<void()> refresh, QWidget *parent)
    : QWidget(parent)
    , m_button(new QPushButton(this))
{
    auto *picture = new QLabel(this);
    QPixmap light(QStringLiteral(":/assets/img/ads_light.png"));
    // The ratio makes the picture 200 logical pixels wide at its full resolution: one 600 pixels
    // wide gets a ratio of 3.
    light.setDevicePixelRatio(light.width() / 200.0);
    picture->setPixmap(light);
    picture->setAlignment(Qt::AlignCenter);
    // The refresh mark is a character of the text, so it is put together with the words inside the
    // maker and survives a change of language.
    Tr::text(m_button, [] { return QString::fromUcs4(&Icons::Fa::ArrowsRotate, 1) + QStringLiteral("  ") + S::c40(); });
    m_button->setObjectName(QStringLiteral("Link"));
    m_button->setFlat(true);
    m_button->setCursor(Qt::PointingHandCursor);
    // The callback is called without a test, so it has to be set: calling an empty std::function
    // throws.
    connect(m_button, &QPushButton::clicked, this, [refresh = std::move(refresh)] { refresh(); });
    auto *column = new QVBoxLayout(this);
    column->addStretch();
    column->addWidget(picture);
    // The alignment keeps the button at its own size; without it the button could be widened to
    // the column.
    column->addWidget(m_button, 0, Qt::AlignCenter);
    column->addStretch();
}
