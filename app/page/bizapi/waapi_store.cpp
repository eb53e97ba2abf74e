// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "waapi_store.h"

#include "model/topic.h"
#include "util/store/boxes.h"
#include "util/store/key_store_wa.h"
#include "util/store/settings.h"

namespace WaapiInbox {
namespace {

template<typename T>
QList<T> recordsUnder(const Settings::Key<QVariantList> &key)
{
    QList<T> out;
    if (!Settings::isOpen())
        return out;
    for (const QVariant &item : key.get())
        if (item.canConvert<T>())
            out << item.value<T>();
    return out;
}

} // namespace

QList<WaAccount> accounts()
{
    // The settings box holds the accounts without their credentials.
    QList<WaAccount> out = recordsUnder<WaAccount>(Settings::waBusinessApi);
    for (WaAccount &account : out)
        account = WaCredentials::filled(std::move(account));
    return out;
}

QList<WaNumber> numbers()
{
    return recordsUnder<WaNumber>(Settings::waBusinessApiAllNumber);
}

std::optional<WaAccount> accountOf(const WaNumber &number)
{
    for (const WaAccount &account : accounts())
        if (account.id == number.waId)
            return account;
    return std::nullopt;
}

std::optional<WaNumber> numberById(qint64 numberId)
{
    for (const WaNumber &number : numbers())
        if (number.id == numberId)
            return number;
    return std::nullopt;
}

QList<qint64> idList(const QString &key)
{
    QList<qint64> ids;
    if (!Settings::isOpen())
        return ids;
    const QVariant stored = Settings::box().get(key);
    if (stored.typeId() != QMetaType::QVariantList && stored.typeId() != QMetaType::QStringList)
        return ids;
    for (const QVariant &item : stored.toList())
        if (const auto id = Settings::Stored<qint64>::from(item))
            ids << *id;
    return ids;
}

std::optional<WaMessage> newestMessage(qint64 contactId)
{
    // Nothing while a long-used installation's messages are still being read (the lists wait for
    // them, and are drawn again once they are in).
    if (!Boxes::waMessages().isOpen())
        return std::nullopt;
    const QList<qint64> ids = idList(Topic::waConversation(contactId));
    if (ids.isEmpty())
        return std::nullopt;
    return Boxes::waMessages().find(ids.last());
}

QString plusNumber(qint64 number)
{
    return QStringLiteral("+") + QString::number(number);
}

QString displayName(const WaContact &contact)
{
    return contact.name.isEmpty() ? plusNumber(contact.number) : contact.name;
}

bool matches(const WaContact &contact, const QString &search)
{
    return search.isEmpty() || contact.name.contains(search) || QString::number(contact.number).contains(search);
}

QList<WaContact> filtered(const QList<qint64> &ids, qint64 category, const QString &search)
{
    QList<WaContact> out;
    // None while a long-used installation's contacts are still being read (the lists wait for
    // them, and are drawn again once they are in).
    if (!Boxes::waContacts().isOpen())
        return out;
    for (qint64 id : ids) {
        const std::optional<WaContact> contact = Boxes::waContacts().find(id);
        if (!contact || (category != 0 && contact->groupId != category) || !matches(*contact, search))
            continue;
        out << *contact;
    }
    return out;
}

} // namespace WaapiInbox

namespace WaContactExt {

std::optional<WaNumber> getHostNumber(const WaContact &contact)
{
    return WaapiInbox::numberById(contact.waPhoneId);
}

} // namespace WaContactExt
