// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "kit/form/name_form.h"
#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"
#include "model/select_model.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;

// The company's named records that only carry a name (device labels, proxy groups, file tags): one
// list screen and one name form, told apart by a row of titles and calls each branch gives.
struct NameRecord : SelectModel
{
    qint64 id = 0;
    QString name;
    qint64 createAt = 0;
    qint64 uid = 0;
};

struct NameListKind
{
    QString screen;          // the registry name and the list's object name
    MessageText title;       // the list's title
    MessageText addTitle;    // the form's title when it adds
    std::function<QCoro::Task<ApiPage<NameRecord>>(qint64 page, qint64 rows, qint64 sec)> list;
    std::function<QCoro::Task<ApiResult>(NameRecord record)> add;
    std::function<QCoro::Task<ApiResult>(NameRecord record)> change;
    std::function<QCoro::Task<ApiResult>(QList<qint64> ids)> remove;

    // The form: the kind of name after its field, and whether it stays open after an add, so that a
    // second Submit adds again (and the list is not read afresh) instead of closing.
    struct Form
    {
        MessageText suffix = nullptr; // none: "Label"
        bool staysOpenAfterAdd = false;
    } form;
    int openingAge = CacheAge::Opening; // the cache age of the load 300 ms after the screen opens
};

// The bridges between a kind's own record and its calls, and the name record the screen lists.
namespace NameRows {

// The members a kind's record shares with the name record, copied from one to the other.
template<typename To, typename From>
To copied(const From &from)
{
    To out;
    out.id = from.id;
    out.name = from.name;
    out.createAt = from.createAt;
    out.uid = from.uid;
    return out;
}

template<typename R>
NameRecord of(const R &r)
{
    return copied<NameRecord>(r);
}

template<typename R>
R as(const NameRecord &n)
{
    return copied<R>(n);
}

template<typename R>
QCoro::Task<ApiPage<NameRecord>> page(QCoro::Task<ApiPage<R>> call)
{
    const ApiPage<R> got = co_await std::move(call);
    ApiPage<NameRecord> out;
    out.ok = got.ok;
    out.msg = got.msg;
    out.total = got.total;
    for (const R &r : got.list)
        out.list << of(r);
    co_return out;
}

} // namespace NameRows

// Adds a record or gives one a new name. An added record closes the form (a second Submit would
// add it again) unless its kind keeps it open; a new name keeps it open. A Submit while the last
// one is still sending does nothing.
class NameFormPage : public NameForm
{
    Q_OBJECT
public:
    NameFormPage(const NameListKind &kind, std::optional<NameRecord> record, qint64 uid, QWidget *parent = nullptr);

    QLineEdit *field() const { return nameField(); }
    QCoro::Task<> submit();

Q_SIGNALS:
    void added();

private:
    NameListKind m_kind;
    bool m_adding;
    NameRecord m_record;
    bool m_sending = false;
};

class NameListPage : public SubScreenStack
{
    Q_OBJECT
public:
    static constexpr int PageSize = 1000;

    explicit NameListPage(NameListKind kind, QWidget *parent = nullptr);

    ListPage<NameRecord> *list() const { return m_list; }
    void add();
    void change();
    QCoro::Task<> remove();

private:
    NameListKind m_kind;
    ListPage<NameRecord> *m_list = nullptr;
};
