// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "route_back.h"
#include "kit/widgets/box_layouts.h"

#include "generated/l10n.h"
#include "kit/list/sub_screen_stack.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

QToolButton *addRouteBackBar(QWidget *owner, QVBoxLayout *column, const QString &objectName)
{
    auto *bar = new QFrame(owner);
    bar->setObjectName(QStringLiteral("pageRouteBar"));
    auto *row = BoxLayout::row(bar, {8, 4, 8, 4});
    auto *back = new QToolButton(bar);
    back->setObjectName(objectName);
    back->setIcon(Icons::faIcon(Icons::Fa::ArrowLeft, 16, Theme::Icon));
    Tr::toolTip(back, &S::back);
    back->setAutoRaise(true);
    back->setCursor(Qt::PointingHandCursor);
    back->setFixedSize(36, 32);
    row->addWidget(back);
    row->addStretch(1);
    column->addWidget(bar);
    auto *line = new QFrame(owner);
    line->setFrameShape(QFrame::HLine);
    line->setObjectName(QStringLiteral("pageRouteLine"));
    column->addWidget(line);
    return back;
}

RouteBack::RouteBack(QWidget *screen, std::function<void()> back, QWidget *parent)
    : QWidget(parent)
    , m_screen(screen)
    , m_back(nullptr)
{
    setObjectName(QStringLiteral("routeBackHolder"));
    auto *column = BoxLayout::column(this, {}, 0);
    m_back = addRouteBackBar(this, column, QStringLiteral("routeBack"));
    screen->setParent(this);
    column->addWidget(screen, 1);
    // A screen that opens its own screens over itself (an editor over a list) draws their way back:
    // while one is open this bar gives way, so one arrow shows and it closes what is on top.
    if (auto *stack = qobject_cast<SubScreenStack *>(screen)) {
        QWidget *bar = m_back->parentWidget();
        auto *line = findChild<QFrame *>(QStringLiteral("pageRouteLine"), Qt::FindDirectChildrenOnly);
        const auto follow = [stack, bar, line] {
            const bool shown = stack->depth() == 0;
            bar->setVisible(shown);
            if (line)
                line->setVisible(shown);
        };
        connect(stack, &QStackedWidget::currentChanged, this, follow);
        connect(stack, &QStackedWidget::widgetRemoved, this, follow);
        follow();
    }
    // The navigation runs after the click has been handled: it replaces this screen.
    connect(m_back, &QToolButton::clicked, this, [this, back = std::move(back)] {
        QMetaObject::invokeMethod(this, back, Qt::QueuedConnection);
    });
}
