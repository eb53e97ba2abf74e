// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QMenu;
class QToolButton;

// The pager bar under a list: delete, refresh, the row count and the page buttons. It holds no
// paging state of its own; the screen sets what it shows and gets the user's choices back.
class SysPage : public QWidget
{
    Q_OBJECT
public:
    explicit SysPage(QWidget *parent = nullptr);

    void setPaging(int page, int pageCount, int total);
    // Sets the texts again in the current language.
    void retranslate();
    int page() const { return m_page; }
    int pageCount() const { return m_pageCount; }
    int total() const { return m_total; }

    // Required: called with the page the user asked for.
    void setOnPage(std::function<void(int)> onPage);
    // Optional: the refresh and delete buttons show only when set.
    void setOnRefresh(std::function<void()> onRefresh);
    void setOnDelete(std::function<void()> onDelete);

    // The controls, for the screens' tests.
    QToolButton *deleteButton() const { return m_delete; }
    QToolButton *refreshButton() const { return m_refresh; }
    QToolButton *firstButton() const { return m_first; }
    QToolButton *previousButton() const { return m_previous; }
    QToolButton *jumpButton() const { return m_jump; }
    QToolButton *nextButton() const { return m_next; }
    QToolButton *lastButton() const { return m_last; }
    QLabel *totalLabel() const { return m_totalLabel; }
    // The menu of the page jump, as it would open now.
    QMenu *buildJumpMenu(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void go(int page);
    void openJumpMenu();

    int m_page = 1;
    int m_pageCount = 0;
    int m_total = 0;
    std::function<void(int)> m_onPage;
    std::function<void()> m_onRefresh;
    std::function<void()> m_onDelete;

    QToolButton *m_delete;
    QToolButton *m_refresh;
    QLabel *m_totalLabel;
    QToolButton *m_first;
    QToolButton *m_previous;
    QToolButton *m_jump;
    QToolButton *m_next;
    QToolButton *m_last;
};
