// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/contact_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// What the address book of one phone knows and does, without a window: its four filters (-1: any),
// the pages of 30, moving contacts to a category, deleting them (they stay listed, pending
// deletion, until the next page), and asking the phone for its contacts again. The calls take the
// values they need when they start, so they outlive the book.
class PhoneContactBook
{
public:
    static constexpr qint64 Any = -1;
    enum class Filter { State, Source, Whatsapp, Category };

    explicit PhoneContactBook(qint64 phoneId);

    qint64 phoneId() const { return m_phone; }
    qint64 filter(Filter which) const;
    qint64 category() const { return m_category; }
    void setFilter(Filter which, qint64 value);
    // The category the picker answered: the first one chosen, none (or a cancel) clears the filter.
    void setCategory(const std::optional<QList<qint64>> &chosen);

    QCoro::Task<ApiPage<ContactModel>> page(int page) const;
    static QCoro::Task<ApiResult> moveTo(qint64 category, QList<qint64> ids);
    static QCoro::Task<ApiResult> remove(QList<qint64> ids);
    QCoro::Task<ApiResult> sync() const;

    // The contact the editor sends for the typed texts, a copy of `contact` when it changes one:
    // none when the name is empty or the number is not a whole number. A saved contact is marked
    // pending upgrade (statue 1) on its phone.
    static std::optional<ContactModel> record(qint64 deviceId, const std::optional<ContactModel> &contact,
                                              const QString &name, const QString &number);
    static QCoro::Task<ApiResult> save(bool adding, ContactModel sent);

private:
    qint64 m_phone = 0;
    qint64 m_state = Any;
    qint64 m_source = Any;
    qint64 m_whatsapp = Any;
    qint64 m_category = Any;
};
