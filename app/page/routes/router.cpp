// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "router.h"

#include "util/log/logger.h"

namespace {
const QString SignInPrefix = QStringLiteral("/wbox");
const QString SignInLocation = QStringLiteral("/wbox/login");
} // namespace

Router::Router(RouteTree tree, QString initialLocation, std::function<bool()> signedIn, QObject *parent)
    : QObject(parent)
    , m_tree(std::move(tree))
    , m_initial(std::move(initialLocation))
    , m_signedIn(std::move(signedIn))
{
}

void Router::setSettingWriter(std::function<void(const QString &, const QVariant &)> writer)
{
    m_write = std::move(writer);
}

void Router::show(const RouteMatch &match)
{
    m_current = match;
    // Frames write their selection keys before the route inside them, so a route that writes
    // the same key has the last word.
    if (m_write) {
        for (const RouteNode *node : match.chain)
            for (const SelectionWrite &write : node->writes)
                if (const auto value = write.value(match.state))
                    m_write(write.key, *value);
        if (match.top >= 0 && match.branch >= 0)
            if (const QString &key = m_tree.topLevel().at(match.top)->branchKey; !key.isEmpty())
                m_write(key, qint64(match.branch));
    }
    Q_EMIT changed();
}

void Router::start()
{
    go(m_initial);
}

void Router::sessionChanged(bool signedIn)
{
    // A session that ends sends whatever is shown outside the sign-in frame to the login screen.
    if (!signedIn && m_current.top >= 0 && !m_current.state.fullPattern.startsWith(SignInPrefix))
        go(SignInLocation);
}

RouteMatch Router::resolve(const QString &location, const QVariant &extra) const
{
    QString target = location;
    for (int hop = 0; hop <= MaxRedirects; ++hop) {
        RouteMatch match = m_tree.match(target, extra);
        // The sign-in rule: everything outside the sign-in frame needs a stored login.
        if (!match.state.fullPattern.startsWith(SignInPrefix) && !m_signedIn()) {
            if (target == SignInLocation)
                return match;
            target = SignInLocation;
            continue;
        }
        std::optional<QString> next;
        for (const RouteNode *node : std::as_const(match.chain))
            if (node->redirect && (next = node->redirect(match.state)))
                break;
        if (!next || *next == target)
            return match;
        target = *next;
    }
    logger().error(QStringLiteral("too many redirects from %1").arg(location));
    RouteMatch none;
    none.state.location = location;
    return none;
}

void Router::enter(const RouteMatch &match)
{
    // Changing the top-level frame drops every branch stack of the frame that is left.
    if (match.top != m_current.top)
        m_stacks.clear();
}

void Router::go(const QString &location, const QVariant &extra)
{
    const RouteMatch match = resolve(location, extra);
    const QList<Entry> before = m_stacks.value(match.branch);
    const bool again = match.found() && match.top == m_current.top && match.branch == m_current.branch
                       && before.size() == 1 && before.first().location == match.state.location;
    enter(match);
    m_stacks[match.branch] = {Entry{match.state.location, match}};
    show(match);
    if (again)
        Q_EMIT reselected(match.state.location);
}

void Router::push(const QString &location, const QVariant &extra)
{
    const RouteMatch match = resolve(location, extra);
    if (match.top != m_current.top || !match.found()) {
        go(location, extra);
        return;
    }
    enter(match);
    m_stacks[match.branch].append(Entry{match.state.location, match});
    show(match);
}

bool Router::canPop() const
{
    return m_stacks.value(m_current.branch).size() > 1;
}

void Router::pop()
{
    if (!canPop())
        return;
    auto &stack = m_stacks[m_current.branch];
    stack.removeLast();
    show(stack.last().match);
}

void Router::switchBranch(int index)
{
    if (index == m_current.branch || m_current.top < 0)
        return;
    const RouteNode *frame = m_tree.topLevel().at(m_current.top).get();
    if (index < 0 || index >= frame->branches.size())
        return;
    if (m_stacks.contains(index)) {
        show(m_stacks.value(index).last().match);
        return;
    }
    go(frame->branches.at(index).initialLocation);
}
