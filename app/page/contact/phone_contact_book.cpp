// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "phone_contact_book.h"

#include "api/android_api.h"
#include "api/contact_calls.h"
#include "contact_texts.h"

PhoneContactBook::PhoneContactBook(qint64 phoneId)
    : m_phone(phoneId)
{
}

qint64 PhoneContactBook::filter(Filter which) const
{
    switch (which) {
    case Filter::State:
        return m_state;
    case Filter::Source:
        return m_source;
    case Filter::Whatsapp:
        return m_whatsapp;
    case Filter::Category:
        return m_category;
    }
    return Any;
}

void PhoneContactBook::setFilter(Filter which, qint64 value)
{
    switch (which) {
    case Filter::State:
        m_state = value;
        break;
    case Filter::Source:
        m_source = value;
        break;
    case Filter::Whatsapp:
        m_whatsapp = value;
        break;
    case Filter::Category:
        m_category = value;
        break;
    }
}

void PhoneContactBook::setCategory(const std::optional<QList<qint64>> &chosen)
{
    m_category = chosen && !chosen->isEmpty() ? chosen->first() : Any;
}

QCoro::Task<ApiPage<ContactModel>> PhoneContactBook::page(int page) const
{
    return ContactApi::apiContactList(m_category, m_phone, page, m_whatsapp, m_source, m_state);
}

QCoro::Task<ApiResult> PhoneContactBook::moveTo(qint64 category, QList<qint64> ids)
{
    return ContactGroupApi::apiContactUpdateGroup(category, std::move(ids));
}

QCoro::Task<ApiResult> PhoneContactBook::remove(QList<qint64> ids)
{
    return ContactApi::apiContactDel(std::move(ids));
}

QCoro::Task<ApiResult> PhoneContactBook::sync() const
{
    return DeviceApi::apiSyncContactList(m_phone);
}

std::optional<ContactModel> PhoneContactBook::record(qint64 deviceId, const std::optional<ContactModel> &contact,
                                                     const QString &name, const QString &number)
{
    std::optional<ContactModel> sent = ContactTexts::typedContact(contact, name, number);
    if (sent) {
        sent->statue = 1;
        sent->androidId = deviceId;
        sent->selected = false;
    }
    return sent;
}

QCoro::Task<ApiResult> PhoneContactBook::save(bool adding, ContactModel sent)
{
    return adding ? ContactApi::apiContactAdd(std::move(sent)) : ContactApi::apiContactMod(std::move(sent));
}
