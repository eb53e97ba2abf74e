// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_contact_book.h"

#include "api/contact_group_api.h"
#include "api/wa_contact_api.h"
#include "model/contact_group_model.h"
#include "model/country_model.h"
#include "model/topic.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "wa_number_book.h"

WaContactBook::WaContactBook(qint64 numberId, qint64 accountId)
    : m_number(numberId)
    , m_account(accountId)
{
}

void WaContactBook::setCategory(std::optional<qint64> chosen)
{
    m_category = chosen.value_or(AnyCategory);
}

QString WaContactBook::categoryName(qint64 id)
{
    const std::optional<ContactGroupModel> category = id ? Boxes::contactCategories().find(id) : std::nullopt;
    return category ? category->name : QString();
}

QCoro::Task<ApiPage<WaContact>> WaContactBook::page(int page, int pageSize) const
{
    const qint64 number = m_number;
    const qint64 category = m_category;
    const std::shared_ptr<QList<Tools::CountryCode>> codes = m_codes;
    const ApiPage<WaContact> answer = co_await ContactApi::apiWaContactList(number, page, category, pageSize, 0);
    if (answer.ok && Settings::isOpen())
        *codes = Tools::countryCodes(Boxes::countries().all());
    co_return answer;
}

QCoro::Task<ApiResult> WaContactBook::moveTo(qint64 category, QList<qint64> ids) const
{
    const qint64 number = m_number;
    const ApiResult answer = co_await ContactGroupApi::apiWaContactUpdateGroup(category, std::move(ids));
    if (answer.ok)
        Sync::syncAllWaContactByNumber(number, 0);
    co_return answer;
}

QCoro::Task<ApiResult> WaContactBook::remove(QList<qint64> ids) const
{
    const qint64 number = m_number;
    const ApiResult answer = co_await ContactApi::apiWaContactDel(std::move(ids));
    if (answer.ok)
        Sync::syncAllWaContactByNumber(number, 0);
    co_return answer;
}

WaContactDraft::WaContactDraft(qint64 accountId, qint64 numberId, std::optional<WaContact> contact)
    : m_account(accountId)
    , m_number(numberId)
    , m_contact(std::move(contact))
{
}

WaContactDraft::~WaContactDraft() = default;

std::optional<WaContact> WaContactDraft::record(const QString &name, const QString &number) const
{
    const std::optional<qint64> digits = WaapiPhone::digits(number);
    if (name.isEmpty() || !digits)
        return std::nullopt;
    WaContact sent = m_contact.value_or(WaContact{});
    if (!m_contact) {
        sent.uid = Settings::isOpen() ? Settings::userId() : 0;
        sent.waId = m_account;
        sent.waPhoneId = m_number;
    }
    sent.name = name;
    sent.number = *digits;
    return sent;
}

QCoro::Task<ApiResult> WaContactDraft::send(WaContact sent)
{
    const std::weak_ptr<int> alive = m_alive;
    const bool adding = !m_contact;
    const qint64 numberId = m_number;
    const Settings::Key<QList<qint64>> listed{Topic::waBusinessApiContacts(numberId), QList<qint64>()};
    const QList<qint64> before = Settings::isOpen() ? listed.get() : QList<qint64>();
    const ApiResult answer = adding ? co_await ContactApi::apiWaContactAdd(sent) : co_await ContactApi::apiWaContactMod(sent);
    co_await Sync::syncAllWaContactByNumber(numberId, 0);
    if (alive.expired() || !answer.ok)
        co_return answer;
    if (!adding) {
        m_contact = sent;
        co_return answer;
    }
    // The new contact, as the synchronisation stored it: the draft changes it from now on. Only a
    // synchronisation that stored the contacts lists new ones, and a long-used installation's
    // are read by then; one that stored none may leave them unread.
    if (!Boxes::waContacts().isOpen())
        co_return answer;
    for (const qint64 id : listed.get()) {
        if (before.contains(id))
            continue;
        const std::optional<WaContact> added = Boxes::waContacts().find(id);
        if (added && added->number == sent.number && added->name == sent.name) {
            m_contact = added;
            break;
        }
    }
    co_return answer;
}
