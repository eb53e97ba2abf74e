// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "page_interface.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <type_traits>
#include <utility>

// A list screen's fetch made from a back-end call: the call answers one page (ApiPage<T>), the
// whole list at once (ApiValue<QList<T>>) or a page its state has made (PageAnswer<T>), and the
// fetch hands it to the list as a PageAnswer<T>.
//
//   spec.fetch = ListFetch::of([id](ListFetch::Page p) { return TaskApi::apiBrowserDezeTaskList(id, p.page); });
//   spec.fetch = ListFetch::of([this](ListFetch::Page p) { return BusApi::apiWebsiteList(p.cacheAge); }, this);
//
// Given a screen, the call runs under the loading overlay over it; a screen that has closed is not
// asked for again.
namespace ListFetch {

// What the list asks for: the page (from 1), its size and the cache age in seconds.
struct Page
{
    int page = 1;
    int pageSize = 50;
    int cacheAge = CacheAge::PageChange;
};

// One page as the back-end answered it.
template<typename T>
PageAnswer<T> answer(const ApiPage<T> &got)
{
    return PageAnswer<T>{got.ok, got.msg, got.list, int(got.total)};
}

// The whole list at once: the pager counts it in pages.
template<typename T>
PageAnswer<T> answer(const ApiValue<QList<T>> &got)
{
    return PageAnswer<T>{got.ok, got.msg, got.value, int(got.value.size())};
}

// A page the screen's own state has already made of the back-end's answer.
template<typename T>
PageAnswer<T> answer(PageAnswer<T> got)
{
    return got;
}

namespace Detail {

template<typename Got>
struct RowOf;
template<typename T>
struct RowOf<ApiPage<T>>
{
    using type = T;
};
template<typename T>
struct RowOf<ApiValue<QList<T>>>
{
    using type = T;
};
template<typename T>
struct RowOf<PageAnswer<T>>
{
    using type = T;
};

// The call and the screen are copies of the coroutine's own, so the answer may come after the
// fetch that made it is gone.
template<typename T, typename Call>
QCoro::Task<PageAnswer<T>> run(Call call, QPointer<QWidget> over, bool overlay, Page asked)
{
    if (overlay && !over)
        co_return PageAnswer<T>{};
    if (overlay)
        Tools::showLoading({.context = over.data()});
    const auto got = co_await call(asked);
    if (overlay)
        Tools::dismissLoading();
    co_return answer(got);
}

} // namespace Detail

// The fetch of a ListPage<T> or PageInterface<T> from `call(Page)`; with `loadingOver`, the call
// runs under the loading overlay over that screen.
template<typename Call>
auto of(Call call, QWidget *loadingOver = nullptr)
{
    using Got = typename std::invoke_result_t<Call &, Page>::value_type;
    using T = typename Detail::RowOf<std::remove_cvref_t<Got>>::type;
    const bool overlay = loadingOver != nullptr;
    return typename PageInterface<T>::Fetch(
        [call = std::move(call), over = QPointer<QWidget>(loadingOver), overlay](int page, int pageSize, int cacheAge) {
            return Detail::run<T>(call, over, overlay, Page{page, pageSize, cacheAge});
        });
}

} // namespace ListFetch
