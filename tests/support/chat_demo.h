// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The chat tests' demo: device 302, a WhatsApp device sending as its account "Morvane Shop", and
// Tom's chat on it.
#pragma once

#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/country_model.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "server.h"
#include "store_fixture.h"
#include "util/store/settings.h"

#include <QFile>
#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>


namespace ChatDemo {

inline const QString Chat = QStringLiteral("302:15555550189");
inline const QString Host = QStringLiteral("15555550177@s.whatsapp.net");
inline const QString Partner = QStringLiteral("15555550189@s.whatsapp.net");

// The device, to be changed before it is stored.
inline BrowserModel device(qint64 id = 302)
{
    BrowserModel device;
    device.id = id;
    device.uid = 1001;
    device.target = 1;
    device.account = QStringLiteral("15555550177");
    device.nick = QStringLiteral("Morvane Shop");
    return device;
}

inline void putDevice(const BrowserModel &device)
{
    MvTest::store().browser->putRecord(QString::number(device.id), device);
}

// A contact of the device's account.
inline ContactModel contact(const QString &name, qint64 number, qint64 deviceId = 302)
{
    ContactModel contact;
    contact.name = name;
    contact.number = number;
    contact.browserId = deviceId;
    return contact;
}

// The same, stored under the chat's key.
inline void putContact(const QString &chat, const QString &name, qint64 number, qint64 deviceId = 302)
{
    MvTest::store().contact->putRecord(chat, contact(name, number, deviceId));
}

// The United States as the country table lists them.
inline CountryModel unitedStates(qint64 id)
{
    CountryModel us;
    us.id = id;
    us.nameEn = QStringLiteral("United States");
    us.nameCn = QStringLiteral("美国");
    us.codeEn = QStringLiteral("US");
    us.code = 1;
    return us;
}

// A message of Tom's chat, from him (`inout`) or to him.
inline WsMessage message(qint64 mtype, bool inout, qint64 time, const QString &id)
{
    WsMessage m = WsMessageExt::make(mtype, id, Host, Partner, inout);
    m.time = time;
    return m;
}

// A text that a partner of device 302 (by number) sent, stored as the channel stores it: the
// message and its place in the partner's conversation. Answers the message's store key.
inline QString putIncomingText(const QString &partnerNumber, const QString &text, qint64 time = 1767225600)
{
    WsMessage m = WsMessageExt::make(0, QStringLiteral("M1"), Host, partnerNumber + QStringLiteral("@s.whatsapp.net"), true);
    m.time = time;
    m.conversation = WsMessageConversation{text};
    const QString key = WsMessageExt::getStoreKey(m);
    MvTest::store().message->putRecord(key, m);
    Settings::box().put(Topic::conversation(QStringLiteral("302:") + partnerNumber), QStringList{key});
    return key;
}

// The frames the client sent, in the order the stand-in got them.
inline QStringList sentFrames(Standin::Server &server)
{
    QStringList out;
    for (const QJsonObject &row : server.state().tables.value(QStringLiteral("sent_messages")))
        out << row.value(QStringLiteral("data")).toString();
    return out;
}

// A file of those bytes in the folder; its path.
inline QString makeFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return path;
}

} // namespace ChatDemo
