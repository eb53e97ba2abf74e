// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <type_traits>
#include <utility>

// A back-end call a screen waits for: the loading overlay blocks the window while it runs, and its
// outcome shows as a toast over the screen. The screen may go while the call runs (the operator
// leaves it, a 401 signs out): the overlay still goes then, and nothing is shown or touched on the
// screen's behalf. The call itself is not cut short; what it must finish (store writes, follow-up
// calls) belongs inside it, not after the await.
//
//     if (!co_await CallToast::run(this, [ids] { return ProxyApi::apiProxyDel(ids); }))
//         co_return; // refused (and told) or the screen has gone
//     ... the screen is still there: touch it ...
namespace CallToast {

enum class Toast {
    None, // the screen shows the outcome itself
    Ok,
    Info,
    Warn,
    Fail,
};

struct Options
{
    Toast onOk = Toast::Ok;
    // The success toast's text, as its message function (&S::c11); none: the back-end's message
    // ("Success" when it sent none).
    QString (*okText)() = nullptr;
    // A failure tells the back-end's message ("Fail" when it sent none).
    Toast onFail = Toast::Fail;
    bool overlay = true; // the loading overlay over the window while the call runs
    int overlaySeconds = 300;
};

// What came of a call: its answer whatever became of the screen, and whether the screen is still there.
template<typename Answer>
struct Outcome
{
    Answer answer;
    bool screenAlive = false;

    // The call succeeded and the screen may be touched.
    bool done() const { return answer.ok && screenAlive; }
};

template<typename Call>
using AnswerOf = typename std::invoke_result_t<Call &>::value_type;

namespace Detail {

void begin(QWidget *screen, const Options &options);
// Removes the overlay and, while the screen is there, tells the outcome; answers whether it is.
bool end(const QPointer<QWidget> &screen, bool ok, const QString &message, const Options &options);

} // namespace Detail

// Runs call (any callable answering a task of something with `ok` and `msg`: ApiResult,
// ApiValue<T>, ApiPage<T>) and tells its outcome. Answers the answer and whether the screen is
// still there. Several calls in a row, or a follow-up that must happen whatever becomes of the
// screen (a store write, a list read again), go into one coroutine lambda passed as the call.
template<typename Call>
QCoro::Task<Outcome<AnswerOf<Call>>> answer(QWidget *screen, Call call, Options options = {})
{
    const QPointer<QWidget> guard(screen);
    Detail::begin(screen, options);
    AnswerOf<Call> got = co_await call();
    const bool alive = Detail::end(guard, got.ok, got.msg, options);
    co_return Outcome<AnswerOf<Call>>{std::move(got), alive};
}

// The same, answering only whether the call succeeded and the screen is still there.
template<typename Call>
QCoro::Task<bool> run(QWidget *screen, Call call, Options options = {})
{
    const QPointer<QWidget> guard(screen);
    Detail::begin(screen, options);
    const AnswerOf<Call> got = co_await call();
    const bool alive = Detail::end(guard, got.ok, got.msg, options);
    co_return got.ok && alive;
}

} // namespace CallToast

namespace TaskScreens {

// The task screens' name for CallToast::run: the back-end's message on success.
QCoro::Task<bool> callThenToast(QPointer<QWidget> screen, std::function<QCoro::Task<ApiResult>()> call);

} // namespace TaskScreens
