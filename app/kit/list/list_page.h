// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "columns.h"
#include "kit/dialogs/confirm_dialog.h"
#include "list_bar.h"
#include "page_interface.h"
#include "page_views.h"
#include "sys_data_table.h"
#include "sys_page.h"
#include "sys_table_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QToolButton;

// The part of a list page that does not depend on the record: the tool bar (title, the screen's own
// widgets, the actions), the table and the pager.
// ListPage<T> below fills it for one record type.
class ListPageBase : public QWidget
{
    Q_OBJECT
public:
    explicit ListPageBase(QWidget *parent = nullptr);

    SysDataTable *table() const { return m_table; }
    SysPage *pager() const { return m_pager; }
    ListBar *bar() const { return m_bar; }
    QLabel *title() const;
    // The tool bar's buttons in the order of the actions.
    const QList<QToolButton *> &actionButtons() const;

    void setTitle(MessageText title);
    // See ListBar::setTitleText.
    void setTitleText(const QString &text);
    void setActions(const QList<ListAction> &actions);
    // A widget before the title (a way back) or after the actions.
    void addLeading(QWidget *widget);
    void addTrailing(QWidget *widget);
    // A bar of filters on a line of its own under the tool bar, right-aligned (beside many actions
    // they would squeeze the title away); the screen adds its filters to the answer. Made once.
    QHBoxLayout *addFilterBar();
    // A filter that opens a choice below it: its text, then a down arrow.
    static QToolButton *filterButton(const QString &objectName, QWidget *parent);

    // Sets the texts again in the current language; the table and pager do their own.
    void retranslate();

protected:
    // The pager's delete button: the ticked rows, after the confirmation.
    virtual QCoro::Task<> deleteTicked() = 0;
    void enableDelete();

private:
    ListBar *m_bar;
    SysDataTable *m_table;
    SysPage *m_pager;
    QHBoxLayout *m_filters = nullptr;
};

// A list screen: the rows of one record type under Column<T> descriptions, paged by a
// PageInterface<T>, with ticks and, when the screen gives a delete call, delete behind a
// confirmation. The screen gives the fetch, the columns and the actions and starts the first load
// (state().openLater() or state().loadData()).
template<Selectable T>
class ListPage : public ListPageBase
{
public:
    struct Spec
    {
        MessageText title = nullptr;
        typename PageInterface<T>::Fetch fetch;
        QList<Column<T>> columns;
        QList<ListAction> actions{};
        // The delete call; none hides the delete button.
        typename PageInterface<T>::Delete remove{};
        // The confirmation's text ("Deleting this device will cause ...").
        MessageText removeText = nullptr;
        bool ticks = true;
    };

    explicit ListPage(Spec spec, QWidget *parent = nullptr)
        : ListPageBase(parent)
        , m_state(std::move(spec.fetch))
        , m_remove(std::move(spec.remove))
        , m_removeText(spec.removeText)
    {
        m_model = new SysRowsModel<T>(&m_state.items, std::move(spec.columns), spec.ticks, this);
        table()->setModel(m_model);
        m_state.setScreen(this);
        bindPageViews(m_state, m_model, pager());
        setTitle(spec.title);
        setActions(spec.actions);
        if (m_remove)
            enableDelete();
    }

    PageInterface<T> &state() { return m_state; }
    SysRowsModel<T> *model() const { return m_model; }

protected:
    QCoro::Task<> deleteTicked() override
    {
        if (!m_state.getMutItem(this))
            co_return;
        const std::weak_ptr<int> alive = m_alive;
        const MessageText removeText = m_removeText;
        const bool yes = co_await ConfirmDialog::ask(
            this, &ListWarnings::deleteTitle, [removeText] { return removeText ? removeText() : QString(); },
            &ListWarnings::deleteYes);
        if (!yes || alive.expired())
            co_return;
        co_await m_state.deleteSelected(m_remove, this);
    }

private:
    PageInterface<T> m_state;
    SysRowsModel<T> *m_model = nullptr;
    typename PageInterface<T>::Delete m_remove;
    MessageText m_removeText;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
