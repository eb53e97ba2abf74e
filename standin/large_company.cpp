// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "large_company.h"

#include <QHash>
#include <QJsonArray>
#include <QStringList>

#include <algorithm>

namespace Standin::LargeCompany {
namespace {

constexpr qint64 Company = 1001;
constexpr qint64 At = 1767225600; // 2026-01-01
constexpr qint64 Website = 21;    // the demo's first website

// The ten platforms the devices are spread over, twenty devices at a time: WhatsApp (every tenth
// device, from the first), Facebook (four in twenty), Instagram, LinkedIn, TikTok, YouTube, Reddit
// and VK (two each), X and Threads (one each).
constexpr qint64 Platforms[] = {1, 2, 3, 4, 5, 2, 7, 8, 9, 11, 1, 2, 3, 4, 5, 2, 7, 8, 12, 12};
constexpr int Cycle = sizeof(Platforms) / sizeof(Platforms[0]);
constexpr qint64 FirstBrowser = 100000;
constexpr qint64 FirstPhone = 200000;
constexpr qint64 FirstLabel = 300000;
constexpr qint64 FirstContact = 400000;
constexpr qint64 FirstJob = 500000;
constexpr qint64 FirstRow = 600000;
constexpr qint64 FirstConversation = 700000;
constexpr qint64 FirstVisitor = 800000;
constexpr qint64 FirstGroupChat = 900000;
constexpr qint64 FirstCategory = 1000000;
constexpr qint64 FirstNumber = 60120000000LL; // the contacts' phone numbers

// The device of the k-th contact beyond the first device's address book.
qint64 otherDevice(const QList<qint64> &whatsApp, int k)
{
    return whatsApp.at(1 + k % (whatsApp.size() - 1));
}

QJsonArray labels(const Size &s)
{
    QJsonArray out;
    for (int i = 0; i < s.labels; ++i)
        out << QJsonObject{{"id", FirstLabel + i}, {"uid", Company}, {"name", QStringLiteral("Team %1").arg(i + 1)},
                           {"create_at", At + i}};
    return out;
}

// Contact categories, every one with a colour of its own and names of a few lengths.
QJsonArray categories(const Size &s)
{
    static const char *const names[] = {"Customers %1", "Region %1 buyers", "Leads %1 of the spring campaign", "VIP %1"};
    QJsonArray out;
    for (int i = 0; i < s.categories; ++i)
        out << QJsonObject{{"id", FirstCategory + i},
                           {"uid", Company},
                           {"name", QString::fromLatin1(names[i % 4]).arg(i + 1)},
                           {"color", QStringLiteral("#%1").arg((i * 2654435761U) & 0xFFFFFFU, 6, 16, QLatin1Char('0'))},
                           {"create_at", At + i}};
    return out;
}

QJsonArray browsers(const Size &s)
{
    QJsonArray out;
    for (int i = 0; i < s.browsers; ++i) {
        const qint64 target = Platforms[i % Cycle];
        QJsonObject d{{"id", FirstBrowser + i},
                      {"uid", Company},
                      {"uuid", QStringLiteral("lb-%1").arg(i)},
                      {"target", target},
                      {"name", QStringLiteral("Account %1").arg(i + 1)},
                      {"nick", i % 4 ? QStringLiteral("Nick %1").arg(i + 1) : QString()},
                      {"label", FirstLabel + i % std::max(1, s.labels)},
                      {"pub_page", target == 2 && i % 7 == 0},
                      {"is_online", i % 3 == 0},
                      {"index", i},
                      {"task_run", false},
                      {"msg_read", true},
                      {"msg_read_during", 300},
                      {"risk_block", false},
                      {"risk_block_config", ""},
                      {"create_at", At + i}};
        if (target == 1)
            d.insert("account", QString::number(447700000000LL + i));
        out << d;
    }
    return out;
}

QJsonArray phones(const Size &s)
{
    QJsonArray out;
    for (int i = 0; i < s.phones; ++i)
        out << QJsonObject{{"id", FirstPhone + i},
                           {"uid", Company},
                           {"uuid", QStringLiteral("la-%1").arg(i)},
                           {"name", QStringLiteral("Phone %1").arg(i + 1)},
                           {"api", "33"},
                           {"sys_info", "Android 13"},
                           {"network_info", "wifi"},
                           {"service_is_run", true},
                           {"proxy_is_run", false},
                           {"connect_at", At},
                           {"create_at", At + i},
                           {"is_online", i % 2 == 0},
                           {"proxy_enable", false},
                           {"proxy_id", 0},
                           {"proxy_delay", 0},
                           {"task_run", false},
                           {"label", FirstLabel + i % std::max(1, s.labels)},
                           {"mnum", i % 12}};
    return out;
}

QList<qint64> devicesOf(const QJsonArray &devices, qint64 target)
{
    QList<qint64> out;
    for (const QJsonValue &d : devices)
        if (d[QStringLiteral("target")].toInteger() == target)
            out << d[QStringLiteral("id")].toInteger();
    return out;
}

QJsonObject contact(qint64 id, qint64 number, qint64 device)
{
    return QJsonObject{{"id", id},
                       {"uid", Company},
                       {"name", QStringLiteral("Contact %1").arg(id - FirstContact + 1)},
                       {"number", number},
                       {"ws_reg", true},
                       {"browser_id", device},
                       {"wa", true}};
}

// The WhatsApp devices' contacts: the first device's address book of a company line (tens of
// thousands), then a few on each of the other devices.
QJsonArray contacts(const Size &s, const QJsonArray &devices)
{
    const QList<qint64> whatsApp = devicesOf(devices, 1);
    QJsonArray out;
    if (whatsApp.isEmpty())
        return out;
    const int first = whatsApp.size() > 1 ? std::min(s.firstDevice, s.contacts) : s.contacts;
    for (int i = 0; i < s.contacts; ++i)
        out << contact(FirstContact + i, FirstNumber + i, i < first ? whatsApp.first() : otherDevice(whatsApp, i - first));
    return out;
}

QJsonObject message(const QJsonObject &contact, const QHash<qint64, QString> &numbers, const QString &id, qint64 time,
                    bool in, const QString &text)
{
    const qint64 device = contact[QStringLiteral("browser_id")].toInteger();
    return QJsonObject{{"uid", Company},
                       {"device_id", device},
                       {"id", id},
                       {"hid", numbers.value(device) + QStringLiteral("@s.whatsapp.net")},
                       {"cid", QString::number(contact[QStringLiteral("number")].toInteger()) + QStringLiteral("@s.whatsapp.net")},
                       {"inout", in},
                       {"mtype", 0},
                       {"status", 2},
                       {"time", time},
                       {"conversation", QJsonObject{{"text", text}}}};
}

// One message in each chat of the other devices' contacts, and the first contact's long chat (on
// the first device).
QJsonArray chats(const Size &s, const QJsonArray &contacts, const QJsonArray &devices)
{
    QHash<qint64, QString> numbers;
    for (const QJsonValue &d : devices)
        numbers.insert(d[QStringLiteral("id")].toInteger(), d[QStringLiteral("account")].toString());
    QJsonArray out;
    // After the first device's address book; from the start again when there are fewer.
    const qsizetype first = std::min<qsizetype>(s.firstDevice, contacts.size());
    for (int i = 0; i < s.chats && i < contacts.size(); ++i)
        out << message(contacts.at((first + i) % contacts.size()).toObject(), numbers, QStringLiteral("LC%1").arg(i),
                       At + 60 * i, i % 2 == 0, QStringLiteral("Hello %1").arg(i + 1));
    for (int i = 0; i < s.longChat && !contacts.isEmpty(); ++i)
        out << message(contacts.at(0).toObject(), numbers, QStringLiteral("LL%1").arg(i), At - s.longChat + i, i % 3 != 0,
                       QStringLiteral("Message %1 of the long chat").arg(i + 1));
    return out;
}

QJsonArray jobs(const Size &s)
{
    const QStringList commands = {"DEZE_FACEBOOK_SEND", "DEZE_FACEBOOK_THUMB", "DEZE_INSTAGRAM_MESSAGE", "WS_SEND_MESSAGE"};
    QJsonArray out;
    for (int i = 0; i < s.jobs; ++i)
        out << QJsonObject{{"id", FirstJob + i},
                           {"uid", Company},
                           {"cmd", commands.at(i % commands.size())},
                           {"name", QStringLiteral("Batch job %1").arg(i + 1)},
                           {"create_at", At + i},
                           {"task_id", 12},
                           {"min_start", 600},
                           {"end_start", 1800},
                           {"total", 100},
                           {"succ", i % 100},
                           {"fail", 0},
                           {"jump", 0},
                           {"last_stop", 0}};
    return out;
}

// The rows one collection job of the first Facebook device gathered (its list and its export hold
// them all).
QJsonArray collected(const Size &s)
{
    QJsonArray out;
    for (int i = 0; i < s.collected; ++i) {
        const QString who = QStringLiteral("lead.%1").arg(i);
        out << QJsonObject{{"id", FirstRow + i},
                           {"uid", Company},
                           {"kind", "facebook_user_geo"},
                           {"device_id", FirstBrowser + 1},
                           {"at", At + i},
                           {"create_at", At + i},
                           {"search", QStringLiteral("https://www.facebook.com/groups/demo%1").arg(i % 7)},
                           {"account", QStringLiteral("Lead %1").arg(i)},
                           {"name", QStringLiteral("Lead %1 Studio").arg(i)},
                           {"website", QStringLiteral("/%1").arg(who)},
                           {"location", QStringLiteral("Kuala Lumpur")},
                           {"phone", QStringLiteral("+60 12 555 %1").arg(i)}};
    }
    return out;
}

// The direct-message conversations over the first ten Facebook devices: half of them on the first
// (a busy page), the rest spread over the nine others.
QJsonArray conversations(const Size &s, const QJsonArray &devices)
{
    const QList<qint64> facebook = devicesOf(devices, 2).mid(0, 10);
    QJsonArray out;
    for (int i = 0; i < s.conversations && !facebook.isEmpty(); ++i)
        out << QJsonObject{{"id", FirstConversation + i},
                           {"uid", Company},
                           {"device_id", facebook.at(i % 2 == 0 || facebook.size() == 1 ? 0 : 1 + i / 2 % (facebook.size() - 1))},
                           {"is_android", false},
                           {"name", QStringLiteral("Buyer %1").arg(i + 1)},
                           {"platform", 2},
                           {"user", QStringLiteral("buyer.%1").arg(i + 1)},
                           {"avatar", ""},
                           {"extra", ""},
                           {"create_at", At + i},
                           {"last", At + 2 * i},
                           {"open", true},
                           {"has_send", false}};
    return out;
}

// The group chats of the Facebook devices: three chats of each group, the chats of one group on
// three different devices, received one group after another; one chat in five tagged.
QJsonArray groupChats(const Size &s, const QJsonArray &devices)
{
    const QList<qint64> facebook = devicesOf(devices, 2);
    QJsonArray out;
    for (int i = 0; i < s.groupChats && !facebook.isEmpty(); ++i) {
        const int group = i / 3;
        out << QJsonObject{{"id", FirstGroupChat + i},
                           {"uid", Company},
                           {"device_id", facebook.at((group + i % 3) % facebook.size())},
                           {"name", QStringLiteral("Chat %1").arg(i + 1)},
                           {"group_id", QString::number(100000000LL + group)},
                           {"group_name", QStringLiteral("Group %1").arg(group + 1)},
                           {"url", QStringLiteral("/messages/t/%1").arg(7000000 + i)},
                           {"at", At + i},
                           {"tag", i % 5 ? QString() : QStringLiteral("Tag %1").arg(i / 5 % 20 + 1)}};
    }
    return out;
}

QJsonArray visitors(const Size &s)
{
    QJsonArray out;
    for (int i = 0; i < s.visitors; ++i)
        out << QJsonObject{{"id", FirstVisitor + i},
                           {"uid", Company},
                           {"web_id", Website},
                           {"fingerprint", QStringLiteral("lfp%1").arg(i)},
                           {"ip", QStringLiteral("198.51.%1.%2").arg(i / 250 % 250).arg(i % 250)},
                           {"ua", "Firefox"},
                           {"url", "https://shop.example/"},
                           {"title", "Shop"},
                           {"at", At + i},
                           {"online", i % 5 == 0},
                           {"user_id", 0},
                           {"statue", 1},
                           {"last", At + 2 * i},
                           {"tag", ""},
                           {"country_short", "SG"}};
    return out;
}

QJsonArray joined(QJsonArray first, const QJsonArray &more)
{
    for (const QJsonValue &v : more)
        first << v;
    return first;
}

} // namespace

Size full()
{
    return Size();
}

Size tenth()
{
    const Size s;
    Size t;
    t.browsers = s.browsers / 10;
    t.phones = s.phones / 10;
    t.labels = s.labels / 10;
    t.categories = s.categories / 10;
    t.contacts = s.contacts / 10;
    t.firstDevice = s.firstDevice / 10;
    t.chats = s.chats / 10;
    t.longChat = s.longChat / 10;
    t.jobs = s.jobs / 10;
    t.collected = s.collected / 10;
    t.conversations = s.conversations / 10;
    t.visitors = s.visitors / 10;
    t.groupChats = s.groupChats / 10;
    t.recipients = s.recipients / 10;
    t.domainRows = s.domainRows / 10;
    return t;
}

bool sizeNamed(const QString &name, Size *size)
{
    if (name == QLatin1String("full"))
        *size = full();
    else if (name == QLatin1String("tenth"))
        *size = tenth();
    else
        return false;
    return true;
}

QJsonObject grow(QJsonObject data, const Size &size)
{
    // The demo run's devices of this computer are the demo's, not the large company's.
    data.remove(QStringLiteral("demo_run"));
    QJsonObject tables = data.value(QStringLiteral("tables")).toObject();
    const QJsonArray devices = browsers(size);
    const QJsonArray people = contacts(size, devices);
    const auto add = [&tables](const char *name, const QJsonArray &rows) {
        tables.insert(QLatin1String(name), joined(tables.value(QLatin1String(name)).toArray(), rows));
    };
    add("labels", labels(size));
    add("contact_groups", categories(size));
    add("browsers", devices);
    add("androids", phones(size));
    add("device_contacts", people);
    add("ws_messages", chats(size, people, devices));
    add("timer_tasks", jobs(size));
    add("collected_rows", collected(size));
    add("im_users", conversations(size, devices));
    add("website_visitors", visitors(size));
    add("fb_group_chats", groupChats(size, devices));
    data.insert(QStringLiteral("tables"), tables);
    return data;
}

QString mailRecipients(const Size &size)
{
    QString out;
    out.reserve(qsizetype(size.recipients) * 26);
    for (int i = 0; i < size.recipients; ++i)
        out += QStringLiteral("buyer%1@shop%2.example\n").arg(i + 1).arg(i % 97);
    return out;
}

BurstContact burstContact(const Size &size, int j)
{
    // As browsers() numbers them: every tenth device a WhatsApp one, from the first.
    const int whatsApp = (size.browsers + 9) / 10;
    const int first = std::min(size.firstDevice, size.contacts);
    const int others = size.contacts - first;
    BurstContact out;
    if (j < others || first <= 1) {
        // The other devices' contacts first, ...
        const int k = j % std::max(1, others);
        out.number = FirstNumber + first + k;
        out.device = FirstBrowser + 10 * qint64(whatsApp > 1 ? 1 + k % (whatsApp - 1) : 0);
    } else {
        // ... then, where they are fewer than the burst, the first device's (after the long chat's).
        out.number = FirstNumber + 1 + (j - others) % (first - 1);
        out.device = FirstBrowser;
    }
    return out;
}

} // namespace Standin::LargeCompany
