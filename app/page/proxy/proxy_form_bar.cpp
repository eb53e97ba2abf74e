// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_form_bar.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

QPushButton *addProxyFormBar(QWidget *owner, QVBoxLayout *column, Tr::Make title, char32_t glyph, Tr::Make action,
                             std::function<void()> back)
{
    auto *bar = new QHBoxLayout;
    auto *way = new QToolButton(owner);
    way->setObjectName(QStringLiteral("back"));
    way->setAutoRaise(true);
    way->setIcon(Icons::faIcon(Icons::Fa::ArrowLeft, 16, Theme::Icon));
    QObject::connect(way, &QToolButton::clicked, owner, std::move(back));
    auto *label = new QLabel(owner);
    label->setObjectName(QStringLiteral("PageTitle"));
    Tr::text(label, std::move(title));
    auto *button = new QPushButton(Icons::faIcon(glyph, 14, Theme::OnDark), QString(), owner);
    button->setObjectName(QStringLiteral("Primary"));
    Tr::text(button, std::move(action));
    bar->addWidget(way);
    bar->addWidget(label);
    bar->addStretch();
    bar->addWidget(button);
    column->addLayout(bar);
    return button;
}
