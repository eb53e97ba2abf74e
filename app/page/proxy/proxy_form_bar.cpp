// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_form_bar.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

ProxyFormBar proxyFormBar(QWidget *owner, Tr::Make title, char32_t glyph, Tr::Make action)
{
    ProxyFormBar made;
    made.bar = new QHBoxLayout;
    made.back = new QToolButton(owner);
    made.back->setObjectName(QStringLiteral("back"));
    made.back->setAutoRaise(true);
    made.back->setIcon(Icons::faIcon(Icons::Fa::ArrowLeft, 16, Theme::Icon));
    auto *label = new QLabel(owner);
    label->setObjectName(QStringLiteral("PageTitle"));
    Tr::text(label, std::move(title));
    made.action = new QPushButton(Icons::faIcon(glyph, 14, Theme::OnDark), QString(), owner);
    made.action->setObjectName(QStringLiteral("Primary"));
    Tr::text(made.action, std::move(action));
    made.bar->addWidget(made.back);
    made.bar->addWidget(label);
    made.bar->addStretch();
    made.bar->addWidget(made.action);
    return made;
}
