// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "help_rows.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class QLabel;
class QListView;
class QStackedWidget;
class QStandardItemModel;
class QTextBrowser;
class Spinner;

// The help centre: the articles the back-end publishes, each with its read mark, beside the
// selected article rendered from Markdown. Pulling the list down past its top refreshes it.
class HelpAllPage : public QWidget
{
    Q_OBJECT
public:
    explicit HelpAllPage(QWidget *parent = nullptr);

    using Role = HelpRows::Role;
    using enum HelpRows::Role;

    // The help centre in the notices dialog, with a close button at its top right corner.
    static void openDialog(QWidget *context);

    // Fetches the articles afresh; a failure leaves the list and shows its message.
    QCoro::Task<> onRefresh();

    QListView *list() const { return m_list; }
    QTextBrowser *article() const { return m_article; }
    bool listShown() const;
    bool articleShown() const;
    QString listEmptyText() const;
    QString articleEmptyText() const;

private:
    void showRows();
    void showArticle();
    void retranslate();

    QStackedWidget *m_listStack;
    QLabel *m_listEmpty;
    QListView *m_list;
    QStandardItemModel *m_model;
    Spinner *m_refreshing;
    QStackedWidget *m_articleStack;
    QLabel *m_articleEmpty;
    QTextBrowser *m_article;
};
