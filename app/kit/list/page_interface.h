// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "list_warnings.h"
#include "model/select_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

// Cache ages, in seconds, that paged lists pass to the back-end.
namespace CacheAge {
inline constexpr int Opening = 50;    // first load of a screen
inline constexpr int PageChange = 15; // the default: changing page
inline constexpr int Refresh = 5;     // the refresh button
inline constexpr int OwnChange = 0;   // after the screen changed the data itself (a delete)
} // namespace CacheAge

// One page as the back-end answered it.
template<typename T>
struct PageAnswer
{
    bool ok = false;
    QString message; // the failure text shown to the user
    QList<T> rows;
    int total = 0;
};

// The answer of a call that changes data (a delete); only success and its message matter here.
struct ChangeAnswer
{
    bool ok = false;
    QString message;
};

// Paging and selection of a list screen's state, typed by its row record. Pages count from 1.
// The screen gives the call that fetches one page; everything else (page numbers, cache ages,
// failure toasts, ticks) is here.
template<Selectable T>
class PageInterface
{
public:
    // Fetches rows of one page: (page, page size, cache age in seconds).
    using Fetch = std::function<QCoro::Task<PageAnswer<T>>(int page, int pageSize, int cacheAge)>;
    using Delete = std::function<QCoro::Task<ChangeAnswer>(QList<T> rows)>;

    QList<T> items;  // rows of the current page
    QList<T> chosen; // rows chosen in a picker
    int page = 1;
    int pageSize = 50;
    int total = 0;
    int pageCount = 0;

    explicit PageInterface(Fetch fetch = {})
        : m_fetch(std::move(fetch))
    {
    }
    virtual ~PageInterface() = default;

    void setFetch(Fetch fetch) { m_fetch = std::move(fetch); }
    // The screen: toasts show in its window, and nothing is redrawn once it has closed.
    void setScreen(QWidget *screen)
    {
        m_screen = screen;
        m_hasScreen = screen != nullptr;
    }
    QWidget *screen() const { return m_screen; }
    // Called after every load and tick change while the screen is open.
    void setRedraw(std::function<void()> redraw) { m_redraw = std::move(redraw); }

    // The first load, 300 ms after the screen opened, with the opening cache age (or the screen's
    // own). A load asked meanwhile (a refresh, another page) already reads the back-end and stays
    // the one shown: the opening's, later and allowed an older answer, would replace it with the
    // cached page.
    void openLater(std::chrono::milliseconds delay = std::chrono::milliseconds(300), int cacheAge = CacheAge::Opening)
    {
        QObject *context = m_screen ? static_cast<QObject *>(m_screen.data()) : nullptr;
        const std::weak_ptr<int> alive = m_alive;
        const int asked = m_loads;
        auto run = [this, alive, asked, cacheAge] {
            if (!alive.expired() && m_loads == asked)
                loadData(cacheAge);
        };
        if (context)
            QTimer::singleShot(delay, context, run);
        else
            QTimer::singleShot(delay, run);
    }

    // Loads page `page`. Success replaces the rows (and so drops every tick); failure shows the
    // call's message. Only the latest of overlapping loads is applied, so a slow answer for a page
    // the user has already left cannot replace the rows of the page now shown. A load that was out
    // while rows were taken off the page here is asked again, fresh: its answer may have been read
    // before the change and would bring back what the change took away.
    QCoro::Task<> loadData(int sec = CacheAge::PageChange)
    {
        if (!m_fetch)
            co_return;
        const std::weak_ptr<int> alive = m_alive;
        const int ticket = ++m_loads;
        const int wanted = page;
        const int removals = m_removals;
        // A copy of the call waits for the answer: the screen may close meanwhile, and the call's
        // captures with it.
        const Fetch fetch = m_fetch;
        PageAnswer<T> answer = co_await fetch(wanted, pageSize, sec);
        if (alive.expired() || ticket != m_loads)
            co_return;
        if (removals != m_removals) {
            co_await loadData(CacheAge::OwnChange);
            co_return;
        }
        if (answer.ok) {
            items = std::move(answer.rows);
            total = answer.total;
            pageCount = pageSize > 0 ? (total + pageSize - 1) / pageSize : 0;
        } else {
            Tools::showFailToast(answer.message, {.context = m_screen});
        }
        redraw();
    }

    // How many loads have started: a screen's delayed reload asks whether another came first.
    int loadsStarted() const { return m_loads; }

    // Takes the rows that match off the page shown, after they were deleted at the back-end; the
    // pager keeps its counts until the next load.
    template<typename Match>
    void removeShown(Match match)
    {
        items.removeIf(match);
        ++m_removals;
        redraw();
    }

    QCoro::Task<> changePage(int newPage)
    {
        page = newPage;
        co_await loadData();
    }

    QCoro::Task<> refresh() { co_await loadData(CacheAge::Refresh); }

    // The ticked rows of this page; none ticked shows "Please select an action item!".
    std::optional<QList<T>> getMutItem(QWidget *context = nullptr)
    {
        QList<T> ticked;
        for (const T &item : std::as_const(items))
            if (item.selected)
                ticked << item;
        if (ticked.isEmpty()) {
            ListWarnings::noneTicked(toastContext(context));
            return std::nullopt;
        }
        return ticked;
    }

    // The one ticked row; none or several show a warning and answer nothing.
    std::optional<T> getOneItem(QWidget *context = nullptr)
    {
        std::optional<T> one;
        int count = 0;
        for (const T &item : std::as_const(items))
            if (item.selected && ++count == 1)
                one = item;
        if (count == 1)
            return one;
        ListWarnings::notExactlyOne(count, toastContext(context));
        return std::nullopt;
    }

    // Pickers: a chosen record is unchosen, any other is chosen.
    void changeSelect(const T &item)
    {
        if (!chosen.removeOne(item))
            chosen << item;
    }

    // Deletes the ticked rows: under the loading overlay, then reloads with a cache age of 0. A
    // failed delete is reported; nothing is sent when no row is ticked.
    QCoro::Task<> deleteSelected(Delete remove, QWidget *context = nullptr)
    {
        const std::optional<QList<T>> rows = getMutItem(context);
        if (!rows)
            co_return;
        const std::weak_ptr<int> alive = m_alive;
        const QList<T> ticked = *rows;
        const auto removeRows = [remove, ticked]() -> QCoro::Task<ApiResult> {
            const ChangeAnswer answer = co_await remove(ticked);
            co_return ApiResult{answer.ok, answer.message};
        };
        co_await CallToast::run(toastContext(context), removeRows, {.onOk = CallToast::Toast::None});
        if (!alive.expired())
            co_await loadData(CacheAge::OwnChange);
    }

    void redraw()
    {
        if (m_redraw && !(m_hasScreen && !m_screen))
            m_redraw();
    }

private:
    QWidget *toastContext(QWidget *given) const { return given ? given : m_screen.data(); }

    Fetch m_fetch;
    QPointer<QWidget> m_screen;
    bool m_hasScreen = false;
    std::function<void()> m_redraw;
    int m_loads = 0;
    int m_removals = 0; // rows taken off the page here
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

namespace ListRows {

// The ids of these rows in their order: the ticked rows a call is made for.
template<typename T>
QList<qint64> ids(const QList<T> &rows)
{
    QList<qint64> out;
    out.reserve(rows.size());
    for (const T &row : rows)
        out << row.id;
    return out;
}

} // namespace ListRows
