// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "route_back.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

RouteBack::RouteBack(QWidget *screen, std::function<void()> back, QWidget *parent)
    : QWidget(parent)
    , m_screen(screen)
    , m_back(new QToolButton(this))
{
    setObjectName(QStringLiteral("routeBackHolder"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("pageRouteBar"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 4);
    m_back->setObjectName(QStringLiteral("routeBack"));
    m_back->setIcon(Icons::faIcon(0xF060, 16, Theme::Icon));
    m_back->setToolTip(S::back());
    m_back->setAutoRaise(true);
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setFixedSize(36, 32);
    row->addWidget(m_back);
    row->addStretch(1);
    column->addWidget(bar);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setObjectName(QStringLiteral("pageRouteLine"));
    column->addWidget(line);
    screen->setParent(this);
    column->addWidget(screen, 1);
    // The navigation runs after the click has been handled: it replaces this screen.
    connect(m_back, &QToolButton::clicked, this, [this, back = std::move(back)] {
        QMetaObject::invokeMethod(this, back, Qt::QueuedConnection);
    });
}
