// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sub_screen_stack.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

const char *PageProperty = "subScreenPage";

} // namespace

SubScreenStack::SubScreenStack(QWidget *parent)
    : QStackedWidget(parent)
{
}

SubScreenStack::~SubScreenStack()
{
    m_closing = true;
}

void SubScreenStack::push(QWidget *page, std::function<void()> closed)
{
    auto *frame = new QWidget;
    frame->setObjectName(QStringLiteral("subScreen"));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *back = new QToolButton(frame);
    back->setObjectName(QStringLiteral("subScreenBack"));
    back->setIcon(Icons::faIcon(0xF060, 16, Theme::Icon));
    back->setAutoRaise(true);
    back->setFixedSize(36, 32);
    column->addWidget(back);
    column->addWidget(page, 1);
    frame->setProperty(PageProperty, QVariant::fromValue(static_cast<QObject *>(page)));
    addWidget(frame);
    setCurrentWidget(frame);

    QPointer<QWidget> guard = frame;
    auto gone = std::make_shared<bool>(false);
    auto finish = [this, guard, closed, gone] {
        if (*gone || !guard || m_closing)
            return;
        *gone = true;
        removeWidget(guard);
        guard->deleteLater();
        if (closed)
            closed();
    };
    connect(back, &QToolButton::clicked, this, finish);
    connect(page, &QObject::destroyed, this, finish);
}

void SubScreenStack::pop()
{
    if (depth() < 1)
        return;
    if (QWidget *page = top())
        page->deleteLater();
}

QWidget *SubScreenStack::top() const
{
    if (depth() < 1)
        return nullptr;
    return qobject_cast<QWidget *>(widget(count() - 1)->property(PageProperty).value<QObject *>());
}
