// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QStackedWidget>

#include <functional>

// A stack of screens, the top one shown. Pages are given by identity: a page whose identity is
// already on the stack keeps its widget (and its state), and pages that left the stack are
// destroyed. A page is built when it is first shown: a deep link builds only its top page, and a
// page below stays on the stack without a widget until the user goes back to it. The stacked
// widget holds the built pages only, lowest first (count() and widget() are those); depth() and
// page() are the stack itself.
class Navigator : public QStackedWidget
{
    Q_OBJECT
public:
    struct Page
    {
        QString identity;
        // Builds the page in the navigator (its parent): a page built apart and moved in would have
        // every widget of it styled again under the application's style sheet.
        std::function<QWidget *(QWidget *parent)> create;
        // Told about every navigation that keeps the page (section frames refresh their content).
        std::function<void(QWidget *)> update;
    };

    using QStackedWidget::QStackedWidget;

    void setPages(const QList<Page> &pages);
    QStringList identities() const { return m_identities; }
    QWidget *top() const { return currentWidget(); }
    // The pages on the stack, built or not.
    int depth() const { return int(m_identities.size()); }
    // The widget of the stack's page at index (from the bottom), or null while it is not built.
    QWidget *page(int index) const { return m_widgets.value(index); }

private:
    QStringList m_identities;
    QList<QWidget *> m_widgets;
};

// The container of a branch frame: one navigator per branch, made when the branch is first shown
// and kept (with its stack) while the frame lives.
class BranchContainer : public QStackedWidget
{
    Q_OBJECT
public:
    explicit BranchContainer(int branches, QWidget *parent = nullptr);

    Navigator *navigator(int branch);
    void showBranch(int branch);
    int shownBranch() const { return m_shown; }
    bool hasNavigator(int branch) const { return m_navigators.value(branch) != nullptr; }

Q_SIGNALS:
    void branchShown(int branch);

private:
    QList<Navigator *> m_navigators;
    int m_shown = -1;
};
