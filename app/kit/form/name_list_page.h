// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/name_form.h"
#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"
#include "model/label_model.h"
#include "model/proxy_model.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;

// The company's named records that only carry a name (device labels, proxy groups): one list
// screen and one name form, told apart by a table of titles and calls.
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

    static NameListKind labels();      // device labels
    static NameListKind proxyGroups(); // groups of the proxy pool
};

// Adds a record or gives one a new name. An added record closes the form (a second Submit would
// add it again); a new name keeps it open.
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
