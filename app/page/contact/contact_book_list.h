// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/contact_calls.h"
#include "contact_texts.h"
#include "generated/l10n.h"
#include "kit/list/list_fetch.h"
#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"
#include "kit/pick/contact_category_pick.h"
#include "kit/toast/call_then_toast.h"
#include "kit/widgets/tool_buttons.h"
#include "model/contact_model.h"
#include "util/text/tools_text.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QToolButton>

#include <optional>
#include <utility>

// What the two contact lists of one device (a phone's address book, a browser device's WhatsApp
// contacts) share: the table of 30 a page, read under the loading overlay, the category filter,
// moving the ticked contacts to a category and deleting them. `Book` is the list's book: it pages
// under its filters (page), knows its category filter (category, -1 any), takes the category the
// picker answered (setCategory) and moves and deletes through its static moveTo and remove.
template<typename Book>
class ContactBookList : public SubScreenStack
{
public:
    ListPage<ContactModel> *list() const { return m_list; }
    QToolButton *categoryButton() const { return m_categoryButton; }
    // The category filter's button: the chosen category's name, "Any category" while none.
    QString categoryText() const
    {
        const qint64 category = m_book.category();
        const QString name = category == Book::Any ? QString() : ContactTexts::categoryName(category);
        // The name as typed: an "&" in it is no keyboard shortcut of the button.
        return name.isEmpty() ? S::anyCategory() : Tools::menuText(name);
    }

    QCoro::Task<> load(int cacheAge = CacheAge::PageChange)
    {
        redrawFilters();
        co_await m_list->state().loadData(cacheAge);
    }

    // The filter takes the category chosen in the picker; a cancel or none chosen clears it.
    QCoro::Task<> chooseCategoryFilter()
    {
        const QPointer<QWidget> alive(this);
        const std::optional<qint64> chosen = co_await ContactCategoryPick::one(this);
        if (!alive)
            co_return;
        std::optional<QList<qint64>> ids;
        if (chosen)
            ids = QList<qint64>{*chosen};
        m_book.setCategory(ids);
        co_await load();
    }

    // The ticked contacts moved to the one category chosen in the picker, then read again.
    QCoro::Task<> changeCategory()
    {
        const std::optional<QList<ContactModel>> ticked = m_list->state().getMutItem(this);
        if (!ticked)
            co_return;
        const QList<qint64> ids = ListRows::ids(*ticked);
        const QPointer<QWidget> alive(this);
        const std::optional<qint64> chosen = co_await ContactCategoryPick::one(this);
        if (!alive || !chosen)
            co_return;
        const qint64 category = *chosen;
        const auto call = [category, ids] { return Book::moveTo(category, ids); };
        if (co_await CallToast::run(this, call, {.overlay = false}))
            co_await load(CacheAge::OwnChange);
    }

    // Deletes the ticked contacts, without a question.
    QCoro::Task<> removeTicked()
    {
        const std::optional<QList<ContactModel>> ticked = m_list->state().getMutItem(this);
        if (!ticked)
            co_return;
        const QList<qint64> ids = ListRows::ids(*ticked);
        const auto call = [ids] { return Book::remove(ids); };
        if (!co_await CallToast::run(this, call))
            co_return;
        if (m_afterRemove == AfterRemove::Reload)
            co_await load(CacheAge::OwnChange);
        else
            m_list->state().redraw();
    }

protected:
    // What the list shows once a delete is done: the rows read again, or the rows as they were
    // until the next load shows their new state (a phone's "pending deleted").
    enum class AfterRemove { Reload, Redraw };

    ContactBookList(Book book, AfterRemove afterRemove, QWidget *parent)
        : SubScreenStack(parent)
        , m_book(std::move(book))
        , m_afterRemove(afterRemove)
    {
    }

    // The table with these columns and tool bar actions, the last of them the delete, painted as
    // a danger. Refresh stands in the tool bar, not in the pager.
    void makeList(QList<Column<ContactModel>> columns, QList<ListAction> actions)
    {
        typename ListPage<ContactModel>::Spec spec;
        spec.title = &S::contact;
        spec.columns = std::move(columns);
        spec.fetch = ListFetch::of([this](ListFetch::Page p) { return m_book.page(p.page); }, this);
        const qsizetype removeAt = actions.size() - 1;
        spec.actions = std::move(actions);
        m_list = new ListPage<ContactModel>(std::move(spec), this);
        m_list->state().pageSize = int(ContactApi::ContactPageSize);
        m_list->pager()->setOnRefresh({});
        ToolButtons::paintDanger(m_list->actionButtons().value(removeAt));
    }

    // Shows the list, which reads its first page shortly after; a screen pushed over it and
    // closed has it read again.
    void open()
    {
        addWidget(m_list);
        setReload([this] { load(CacheAge::OwnChange); });
        m_list->state().openLater();
    }

    // Shows the filters as the book holds them; at the least the category's name on its button.
    virtual void redrawFilters() { m_categoryButton->setText(categoryText()); }

    Book m_book;
    ListPage<ContactModel> *m_list = nullptr;
    QToolButton *m_categoryButton = nullptr;

private:
    AfterRemove m_afterRemove;
};
