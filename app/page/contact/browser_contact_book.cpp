// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_contact_book.h"

#include "api/contact_calls.h"
#include "contact_texts.h"

BrowserContactBook::BrowserContactBook(qint64 browserId)
    : m_browser(browserId)
{
}

void BrowserContactBook::setCategory(const std::optional<QList<qint64>> &chosen)
{
    m_category = chosen && !chosen->isEmpty() ? chosen->first() : Any;
}

QCoro::Task<ApiPage<ContactModel>> BrowserContactBook::page(int page) const
{
    return ContactApi::apiContactBrowserList(m_category, m_browser, page);
}

QCoro::Task<ApiResult> BrowserContactBook::moveTo(qint64 category, QList<qint64> ids)
{
    return ContactGroupApi::apiContactUpdateGroup(category, std::move(ids));
}

QCoro::Task<ApiResult> BrowserContactBook::remove(QList<qint64> ids)
{
    return ContactApi::apiContactBrowserDel(std::move(ids));
}

std::optional<ContactModel> BrowserContactBook::record(const QString &name, const QString &number) const
{
    std::optional<ContactModel> sent = ContactTexts::typedContact(std::nullopt, name, number);
    if (sent) {
        sent->statue = 0;
        sent->wsReg = true;
        sent->browserId = m_browser;
    }
    return sent;
}

QCoro::Task<ApiResult> BrowserContactBook::add(ContactModel sent)
{
    return ContactApi::apiContactAdd(std::move(sent));
}
