// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "route_tree.h"

#include <QObject>

#include <functional>

// The navigation state of the application: which top-level frame is shown, which branch, and the
// stack of locations of every branch shown since the frame was entered. Widgets follow it
// (RouterView); the rest of the system navigates only through go, push and pop.
class Router : public QObject
{
    Q_OBJECT
public:
    struct Entry
    {
        QString location;
        RouteMatch match;
    };

    // signedIn tells the sign-in rule whether a session is signed in.
    Router(RouteTree tree, QString initialLocation, std::function<bool()> signedIn, QObject *parent = nullptr);

    // Where frames and routes write their selection keys and branch frames the branch shown (the
    // settings box).
    void setSettingWriter(std::function<void(const QString &, const QVariant &)> writer);
    bool hasSettingWriter() const { return bool(m_write); }

    // Navigates to the initial location.
    void start();
    // Follows the session: when it ends, the login screen is shown.
    void sessionChanged(bool signedIn);
    // Replaces the stack of the branch that owns the location.
    void go(const QString &location, const QVariant &extra = {});
    // Puts the location on top of the current stack of its branch.
    void push(const QString &location, const QVariant &extra = {});
    // Removes the top screen of the current branch (never its last one).
    void pop();
    bool canPop() const;
    // Shows a branch of the current branch frame: with the stack it had, or its initial location.
    void switchBranch(int index);

    const RouteTree &tree() const { return m_tree; }
    const RouteMatch &current() const { return m_current; }
    QString location() const { return m_current.state.location; }
    int currentTop() const { return m_current.top; }
    int currentBranch() const { return m_current.branch; }
    // The stack of a branch of the current frame (empty for a branch not shown since the frame
    // was entered).
    QList<Entry> stack(int branch) const { return m_stacks.value(branch); }
    bool branchShown(int branch) const { return m_stacks.contains(branch); }

    static constexpr int MaxRedirects = 5;

Q_SIGNALS:
    // After every navigation that changed what is shown.
    void changed();
    // After a go to the location already shown alone on its branch (a device chosen again in its
    // list): what was opened over that screen closes.
    void reselected(const QString &location);

private:
    RouteMatch resolve(const QString &location, const QVariant &extra) const;
    void enter(const RouteMatch &match);
    void show(const RouteMatch &match);

    RouteTree m_tree;
    QString m_initial;
    std::function<bool()> m_signedIn;
    std::function<void(const QString &, const QVariant &)> m_write;
    RouteMatch m_current;
    QHash<int, QList<Entry>> m_stacks; // by branch of the current frame; -1 outside branch frames
};
