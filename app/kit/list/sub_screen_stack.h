// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QStackedWidget>

#include <functional>

// A screen that opens other screens over itself: a pushed screen shows under a bar with a way back
// and goes when the bar's back arrow is pressed or when it deletes itself.
class SubScreenStack : public QStackedWidget
{
    Q_OBJECT
public:
    explicit SubScreenStack(QWidget *parent = nullptr);
    ~SubScreenStack() override;

    // Shows page over the current one; closed runs once it has gone.
    void push(QWidget *page, std::function<void()> closed = {});
    // Closes the top pushed screen, if any.
    void pop();
    // The top pushed screen; none while the base screen shows.
    QWidget *top() const;
    int depth() const { return count() - 1; }

private:
    bool m_closing = false; // the stack is going: its pages go with it, nothing is popped
};
