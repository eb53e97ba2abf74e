// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/wa_api_model.h"
#include "util/text/country_match.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// What the contact list of one Business API sender number knows and does, without a window: the
// category filter (-1: every category), the pages of 50 as the back-end pages them, moving contacts
// to a category and deleting them. After a move or a delete the number's stored contacts follow,
// whatever became of the list, because the inbox draws them.
class WaContactBook
{
public:
    static constexpr int PageSize = 50;
    static constexpr qint64 AnyCategory = -1;

    WaContactBook(qint64 numberId, qint64 accountId);

    qint64 numberId() const { return m_number; }
    qint64 accountId() const { return m_account; }
    qint64 category() const { return m_category; }
    // The filter's category; none (a dialog closed without one) shows every category again.
    void setCategory(std::optional<qint64> chosen);
    // The name of a stored category, empty for none or one not stored.
    static QString categoryName(qint64 id);

    // One page under the filter; a good answer refreshes the country codes the phone cells read.
    QCoro::Task<ApiPage<WaContact>> page(int page, int pageSize) const;
    // The country codes of the stored countries as of the last good page.
    std::shared_ptr<const QList<Tools::CountryCode>> codes() const { return m_codes; }

    QCoro::Task<ApiResult> moveTo(qint64 category, QList<qint64> ids) const;
    QCoro::Task<ApiResult> remove(QList<qint64> ids) const;

private:
    qint64 m_number = 0;
    qint64 m_account = 0;
    qint64 m_category = AnyCategory;
    std::shared_ptr<QList<Tools::CountryCode>> m_codes = std::make_shared<QList<Tools::CountryCode>>();
};

// The contact the editor adds or changes: the typed name and number checked, then sent; whatever
// the answer the number's contacts are read again. Once a contact is added the draft changes that
// contact, so that a second Submit does not add it twice. A send whose draft was deleted meanwhile
// changes nothing more.
class WaContactDraft
{
public:
    WaContactDraft(qint64 accountId, qint64 numberId, std::optional<WaContact> contact);
    ~WaContactDraft();

    // The contact being changed; none while the draft adds one.
    const std::optional<WaContact> &contact() const { return m_contact; }

    // The contact to send for the typed texts; none when the name is empty or the number is not a
    // phone number.
    std::optional<WaContact> record(const QString &name, const QString &number) const;
    QCoro::Task<ApiResult> send(WaContact sent);

private:
    qint64 m_account = 0;
    qint64 m_number = 0;
    std::optional<WaContact> m_contact;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
