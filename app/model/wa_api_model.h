// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// WhatsApp Business API: the company's provider accounts, their sender numbers, their message
// templates and the messages exchanged with contacts.

// `apikey` and `apipwd` are the provider's credentials: they stay in the sealed settings box and
// are never logged.
struct WaAccount
{
    qint64 id = 0;
    qint64 uid = 0;
    QString originId; // the organisation id at the provider
    QString name;
    QString apikey;
    QString apipwd;
    qint64 at = 0;

    MV_RECORD(WaAccount, 117,
              MV_FIELD(id, "id", 0, Record::Required),
              MV_FIELD(uid, "uid", 1, Record::Required),
              MV_FIELD(originId, "origin_id", 2, Record::Required),
              MV_FIELD(name, "name", 3, Record::Required),
              MV_FIELD(apikey, "apikey", 4, Record::Required),
              MV_FIELD(apipwd, "apipwd", 5, Record::Required),
              MV_FIELD(at, "at", 7, Record::Required))
};

struct WaNumber : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    qint64 waId = 0; // the account
    qint64 from = 0; // the number, digits only; the sender of template sends
    qint64 at = 0;

    MV_RECORD(WaNumber, 118,
              MV_FIELD(id, "id", 0, Record::Required),
              MV_FIELD(uid, "uid", 1, Record::Required),
              MV_FIELD(waId, "wa_id", 2, Record::Required),
              MV_FIELD(from, "number", 3, Record::Required),
              MV_FIELD(at, "at", 4, Record::Required))
};

struct WaTemplate
{
    qint64 id = 0;
    qint64 uid = 0;
    qint64 waId = 0; // the account
    QString name;
    QString lang;
    QString status; // PENDING, APPROVED, REJECTED or DISABLED
    QString category;
    QString components; // JSON text of the component list
    qint64 at = 0;
    QString tid; // the template's id at the provider

    MV_RECORD(WaTemplate, 119,
              MV_FIELD(id, "id", 0, Record::Required),
              MV_FIELD(uid, "uid", 1, Record::Required),
              MV_FIELD(waId, "wa_id", 2, Record::Required),
              MV_FIELD(name, "name", 3, Record::Required),
              MV_FIELD(lang, "lang", 4, Record::Required),
              MV_FIELD(status, "status", 5, Record::Required),
              MV_FIELD(category, "category", 6, Record::Required),
              MV_FIELD(components, "components", 7, Record::Required),
              MV_FIELD(at, "at", 8, Record::Required),
              MV_FIELD(tid, "tid", 9, Record::Required))
};

// A contact of one Business API sender number, kept in the box `waContact` under its id. Read from
// JSON, a required key of the wrong kind (a text where a number belongs) fails the record, as a
// missing one does; so it does for a message.
struct WaContact : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    qint64 waId = 0;      // the Business API account that sends to the contact
    qint64 waPhoneId = 0; // the sender number
    qint64 groupId = 0;   // contact category, 0 for none
    QString name;
    qint64 number = 0;
    bool avatar = false;
    qint64 updateAt = 0;
    qint64 createAt = 0;

    MV_RECORD(WaContact, 120,
              MV_FIELD(id, "id", 0, Record::BoxRequired),
              MV_FIELD(uid, "uid", 1, Record::Required | Record::Strict),
              MV_FIELD(waId, "wa_id", 2, Record::Required | Record::Strict),
              MV_FIELD(waPhoneId, "wa_phone_id", 3, Record::Required | Record::Strict),
              MV_FIELD(groupId, "group_id", 4, Record::Required | Record::Strict),
              MV_FIELD(name, "name", 5, Record::Required | Record::Strict),
              MV_FIELD(number, "number", 6, Record::Required | Record::Strict),
              MV_FIELD(avatar, "avatar", 7, Record::Required | Record::Strict),
              MV_FIELD(updateAt, "update_at", 8, Record::BoxRequired),
              MV_FIELD(createAt, "create_at", 9, Record::BoxRequired))
};

// One message of a conversation with a Business API contact; `content` is the JSON text of the
// message body.
struct WaMessage
{
    qint64 id = 0;
    qint64 uid = 0;
    qint64 waId = 0;
    qint64 phoneId = 0;
    qint64 contactId = 0;
    QString messageId;
    QString messageType;
    bool inout = false; // true: received from the contact
    QString messageStatus;
    QString countryCode;
    QString errorMessage;
    QString content;
    QString statueContent;
    QString lossContent;
    qint64 updateAt = 0;
    qint64 sendAt = 0;
    qint64 createAt = 0;

    MV_RECORD(WaMessage, 121,
              MV_FIELD(id, "id", 0, Record::BoxRequired),
              MV_FIELD(uid, "uid", 1, Record::Required | Record::Strict),
              MV_FIELD(waId, "wa_id", 2, Record::Required | Record::Strict),
              MV_FIELD(phoneId, "phone_id", 3, Record::Required | Record::Strict),
              MV_FIELD(contactId, "contact_id", 4, Record::Required | Record::Strict),
              MV_FIELD(messageId, "message_id", 5, Record::Required | Record::Strict),
              MV_FIELD(messageType, "message_type", 6, Record::Required | Record::Strict),
              MV_FIELD(inout, "inout", 7, Record::Required | Record::Strict),
              MV_FIELD(messageStatus, "message_status", 8, Record::Required | Record::Strict),
              MV_FIELD(countryCode, "country_code", 9, Record::Required | Record::Strict),
              MV_FIELD(errorMessage, "error_message", 10, Record::Required | Record::Strict),
              MV_FIELD(content, "content", 11, Record::Required | Record::Strict),
              MV_FIELD(statueContent, "statue_content", 12, Record::Required | Record::Strict),
              MV_FIELD(lossContent, "loss_content", 13, Record::Required | Record::Strict),
              MV_FIELD(updateAt, "update_at", 14, Record::BoxRequired),
              MV_FIELD(sendAt, "send_at", 15, Record::BoxRequired),
              MV_FIELD(createAt, "create_at", 16, Record::BoxRequired))
};
