// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sub_screen_stack.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"

#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

const char *SubScreenPageProperty = "subScreenPage";

} // namespace

SubScreenStack::SubScreenStack(QWidget *parent)
    : QStackedWidget(parent)
{
}

SubScreenStack::~SubScreenStack()
{
    m_closing = true;
    for (const Level &level : std::as_const(m_levels))
        disconnect(level.watch);
    m_levels.clear();
}

void SubScreenStack::push(QWidget *page, std::function<void()> closed)
{
    auto *frame = new QWidget;
    frame->setObjectName(QStringLiteral("subScreen"));
    auto *column = BoxLayout::column(frame, {}, 0);
    auto *back = new QToolButton(frame);
    back->setObjectName(QStringLiteral("subScreenBack"));
    back->setIcon(Icons::faIcon(Icons::Fa::ArrowLeft, 16, Theme::Icon));
    back->setAutoRaise(true);
    back->setFixedSize(36, 32);
    column->addWidget(back);
    column->addWidget(page, 1);
    connect(back, &QToolButton::clicked, this, [this, page] { close(page); });
    place(frame, page, std::move(closed));
}

void SubScreenStack::pushBare(QWidget *page)
{
    place(page, page, {});
}

namespace {

std::function<void()> &screenLeft()
{
    static std::function<void()> left;
    return left;
}

} // namespace

void SubScreenStack::setScreenLeft(std::function<void()> left)
{
    screenLeft() = std::move(left);
}

void SubScreenStack::place(QWidget *frame, QWidget *page, std::function<void()> closed)
{
    frame->setProperty(SubScreenPageProperty, QVariant::fromValue(static_cast<QObject *>(page)));
    addWidget(frame);
    setCurrentWidget(frame);

    QPointer<QWidget> guard = frame;
    auto gone = std::make_shared<bool>(false);
    Level level;
    level.page = page;
    level.finish = [this, guard, page, closed = std::move(closed), gone](bool changed) {
        if (*gone || m_closing)
            return;
        *gone = true;
        m_levels.removeIf([page](const Level &l) { return l.page == page; });
        // A page that deletes itself is gone from the stack already.
        if (guard) {
            removeWidget(guard);
            guard->deleteLater();
        }
        if (closed)
            closed();
        if (changed && m_reload)
            m_reload();
        if (screenLeft())
            screenLeft()();
    };
    level.watch = connect(page, &QObject::destroyed, this, [finish = level.finish] { finish(false); });
    m_levels << level;
}

void SubScreenStack::close(QWidget *page, bool changed)
{
    const int at = levelOf(page);
    if (at < 0)
        return;
    // What was pushed over the page goes first, without a reload of its own.
    while (m_levels.size() > at + 1) {
        const auto finish = m_levels.last().finish;
        finish(false);
    }
    const auto finish = m_levels.at(at).finish;
    finish(changed);
}

void SubScreenStack::pop()
{
    if (QWidget *page = top())
        close(page);
}

QWidget *SubScreenStack::top() const
{
    return m_levels.isEmpty() ? nullptr : m_levels.last().page;
}

int SubScreenStack::levelOf(const QWidget *page) const
{
    for (int i = 0; i < m_levels.size(); ++i)
        if (m_levels.at(i).page == page)
            return i;
    return -1;
}
