// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "router_view.h"

#include "kit/list/sub_screen_stack.h"
#include "page_route.h"
#include "route_back.h"
#include "screen_registry.h"

#include <QStackedLayout>

namespace {

QString nodeId(const RouteNode *node)
{
    return QString::number(quintptr(node), 16);
}

const char *InnerNavigator = "mvInnerNavigator";

// The location of the route an earlier node of the chain stands for: as many segments of the
// location as its pattern has.
QString locationOf(const RouteNode *node, const QString &location)
{
    const qsizetype segments = node->fullPattern.split(QLatin1Char('/'), Qt::SkipEmptyParts).size();
    const QStringList parts = location.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return QLatin1Char('/') + parts.mid(0, segments).join(QLatin1Char('/'));
}

// A keyed screen is the same screen while its key stays. A screen without a key cannot be handed
// new arguments in place, so it is the same screen while its arguments stay.
QString identity(const ScreenCall &call)
{
    if (!call.key.isEmpty())
        return QStringLiteral("key:") + call.key;
    QStringList parts;
    for (auto it = call.arguments.cbegin(); it != call.arguments.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + it.value().toString();
    return parts.join(QLatin1Char('&'));
}

} // namespace

RouterView::RouterView(Router *router, QWidget *parent)
    : QWidget(parent)
    , m_router(router)
    , m_layout(new QStackedLayout(this))
    , m_root(new Navigator(this))
{
    m_layout->addWidget(m_root);
    connect(router, &Router::changed, this, &RouterView::render);
    // A screen opened over a list (a batch screen over its job list) is left without a change of
    // route: its going hands the memory back as well.
    SubScreenStack::setScreenLeft([view = QPointer<RouterView>(this)] {
        if (view)
            view->m_pageLeft.left();
    });
    // Going to the screen already shown closes what was opened over it.
    connect(router, &Router::reselected, this, [this] {
        if (QWidget *top = currentNavigator()->top())
            Tools::closePageRoutes(top);
    });
}

Navigator *RouterView::currentNavigator() const
{
    if (m_container && m_container->shownBranch() >= 0)
        return m_container->navigator(m_container->shownBranch());
    return m_root;
}

QList<Navigator::Page> RouterView::pages(const RouteMatch &match, qsizetype from, qsizetype end, const QString &prefix) const
{
    QList<Navigator::Page> out;
    const RouteState state = match.state;
    for (qsizetype i = from; i < end; ++i) {
        const RouteNode *node = match.chain.at(i);
        if (node->kind == RouteNode::Kind::Section) {
            // The rest of the match lives on the section's own navigator, except a route placed on
            // a named navigator: it and what lies below it go above the frame.
            qsizetype lifted = i + 1;
            while (lifted < end && match.chain.at(lifted)->navigator.isEmpty())
                ++lifted;
            const QList<Navigator::Page> inner = pages(match, i + 1, lifted, prefix);
            out.append({prefix + nodeId(node),
                        [node, state, inner](QWidget *parent) {
                            // The frame first, in its place, then the pages in it: nothing built is
                            // moved afterwards.
                            auto *content = new Navigator;
                            QWidget *frame = node->sectionFrame(content, state, parent);
                            frame->setProperty(InnerNavigator, QVariant::fromValue<QObject *>(content));
                            content->setPages(inner);
                            return frame;
                        },
                        [inner](QWidget *frame) {
                            if (auto *content = qobject_cast<Navigator *>(frame->property(InnerNavigator).value<QObject *>()))
                                content->setPages(inner);
                        }});
            out.append(pages(match, lifted, end, prefix));
            return out;
        }
        if (node->kind == RouteNode::Kind::Route && node->hasScreen()) {
            const ScreenCall call = node->call(state);
            // The route below, which a screen with a way back leads to.
            QString below;
            for (qsizetype j = i - 1; node->wayBack && j >= 0 && below.isEmpty(); --j)
                if (match.chain.at(j)->kind == RouteNode::Kind::Route && match.chain.at(j)->hasScreen())
                    below = locationOf(match.chain.at(j), state.location);
            Router *router = m_router;
            out.append({prefix + nodeId(node) + QLatin1Char('|') + call.screen + QLatin1Char('|') + identity(call),
                        [node, state, call, below, router](QWidget *parent) -> QWidget * {
                            RouteState given = state;
                            given.arguments = call.arguments;
                            // A screen with a way back goes into the way back's frame.
                            QWidget *place = below.isEmpty() ? parent : nullptr;
                            QWidget *screen = nullptr;
                            if (node->build)
                                screen = node->build(given);
                            else if (call.screen.isEmpty())
                                screen = new QWidget(place);
                            else
                                screen = ScreenRegistry::instance().build(call.screen, given, place);
                            if (below.isEmpty())
                                return screen;
                            return new RouteBack(screen, [router, below] {
                                if (router->canPop())
                                    router->pop();
                                else
                                    router->go(below);
                            });
                        },
                        {}});
        }
    }
    return out;
}

void RouterView::render()
{
    // Whatever was shown before has been hidden or deleted by the time this returns; the first
    // screen leaves none.
    if (m_rendered)
        m_pageLeft.left();
    m_rendered = true;
    const RouteMatch &match = m_router->current();
    const RouteNode *top = match.found() ? m_router->tree().topLevel().at(match.top).get() : nullptr;

    if (!top || top->kind != RouteNode::Kind::BranchFrame) {
        // Outside the frames: a top-level route, or the not-found screen.
        if (m_frame) {
            m_layout->removeWidget(m_frame);
            m_frame->deleteLater();
        }
        m_frameTop = -1;
        QList<Navigator::Page> list = top ? pages(match, 0, match.chain.size(), QString()) : QList<Navigator::Page>();
        if (list.isEmpty())
            list.append({QStringLiteral("not-found|") + match.state.location,
                         [state = match.state](QWidget *parent) {
                             return ScreenRegistry::instance().build(QStringLiteral("NotFound"), state, parent);
                         },
                         {}});
        m_root->setPages(list);
        m_layout->setCurrentWidget(m_root);
        return;
    }

    if (m_frameTop != match.top || !m_frame) {
        if (m_frame) {
            m_layout->removeWidget(m_frame);
            m_frame->deleteLater();
        }
        m_root->setPages({});
        m_container = new BranchContainer(int(top->branches.size()));
        m_frame = top->createFrame(m_container, this);
        m_frameTop = match.top;
        m_layout->addWidget(m_frame);
    }
    m_layout->setCurrentWidget(m_frame);
    if (top->onFrameBuilt)
        top->onFrameBuilt(match.state, match.branch);

    QList<Navigator::Page> list;
    const QList<Router::Entry> stack = m_router->stack(match.branch);
    for (qsizetype i = 0; i < stack.size(); ++i) {
        // The first entry brings its whole match; pushed ones bring their own screen on top.
        const RouteMatch &entry = stack.at(i).match;
        QList<Navigator::Page> own = pages(entry, 1, entry.chain.size(), i == 0 ? QString() : QStringLiteral("push%1:").arg(i));
        if (i == 0)
            list = own;
        else if (!own.isEmpty())
            list.append(own.last());
    }
    m_container->showBranch(match.branch);
    m_container->navigator(match.branch)->setPages(list);
}
