// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/contact_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// What the WhatsApp contacts of one browser device know and do, without a window: the category
// filter (-1: any), the pages of 30, moving contacts to a category, deleting them, and the
// contact the editor adds. The calls take the values they need when they start, so they outlive
// the book.
class BrowserContactBook
{
public:
    static constexpr qint64 Any = -1;

    explicit BrowserContactBook(qint64 browserId);

    qint64 browserId() const { return m_browser; }
    qint64 category() const { return m_category; }
    // The category the picker answered: the first one chosen, none (or a cancel) clears the filter.
    void setCategory(const std::optional<QList<qint64>> &chosen);

    QCoro::Task<ApiPage<ContactModel>> page(int page) const;
    static QCoro::Task<ApiResult> moveTo(qint64 category, QList<qint64> ids);
    static QCoro::Task<ApiResult> remove(QList<qint64> ids);

    // The WhatsApp contact the editor adds to the device for the typed texts: none when the name
    // is empty or the number is not a whole number.
    std::optional<ContactModel> record(const QString &name, const QString &number) const;
    static QCoro::Task<ApiResult> add(ContactModel sent);

private:
    qint64 m_browser = 0;
    qint64 m_category = Any;
};
