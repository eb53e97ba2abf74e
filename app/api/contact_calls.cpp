// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_calls.h"

#include "api/api_box.h"
#include "api/api_calls.h"
#include "api/api_path.h"
#include "api/api_read.h"
#include "api_ids.h"
#include "model/record_json_text.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The bulk body: the JSON array of the contacts' maps, keys in their declared order.
QByteArray contactsText(const QList<ContactModel> &contacts)
{
    QByteArray out;
    Record::appendJsonValue(out, contacts);
    return out;
}

QCoro::Task<ApiValue<qint64>> postContacts(QString path, QList<ContactModel> contacts)
{
    const QByteArray body = contactsText(contacts);
    const Api::Reply reply = co_await ApiBox::instance().post(std::move(path), body);
    co_return Api::readValue(reply, Api::integer);
}

} // namespace

namespace ContactGroupApi {

QCoro::Task<ApiResult> apiContactUpdateGroup(qint64 category, QList<qint64> contactIds)
{
    const QJsonValue body(Api::idArray(contactIds));
    co_return co_await Api::postPlain(Api::path("/robot_android_op/contact/group", category), body);
}

} // namespace ContactGroupApi

namespace ContactApi {

QCoro::Task<ApiPage<ContactModel>> apiContactList(qint64 category, qint64 phoneId, qint64 page, qint64 whatsapp,
                                                  qint64 source, qint64 state)
{
    const QString path = Api::path("/robot_android_op/contact/list", phoneId, state, whatsapp, source, category,
                                   page, ContactPageSize);
    co_return co_await Api::getPage<ContactModel>(path);
}

QCoro::Task<ApiValue<qint64>> apiContactsAdd(QList<ContactModel> contacts)
{
    co_return co_await postContacts(QStringLiteral("/robot_android_op/contact/adds"), std::move(contacts));
}

QCoro::Task<ApiPage<ContactModel>> apiContactBrowserList(qint64 category, qint64 browserId, qint64 page)
{
    const QString path = Api::path("/robot_browser_op/contact/list", browserId, category, page, ContactPageSize);
    co_return co_await Api::getPage<ContactModel>(path);
}

QCoro::Task<ApiValue<qint64>> apiContactsBrowsersAdd(QList<ContactModel> contacts)
{
    co_return co_await postContacts(QStringLiteral("/robot_browser_op/contact/adds"), std::move(contacts));
}

} // namespace ContactApi
