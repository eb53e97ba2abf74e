// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// Writes the data of a large company for the stand-in back-end (morvane-standin --data FILE): the
// demo data with the demo company (1001) grown to 5,000 browser devices over ten platforms, 2,000
// phones, 300 labels, 50,000 WhatsApp contacts with 5,000 chats, 1,000 batch jobs and 100,000
// collected rows. "--tenth" writes a tenth of each, to see how the costs grow. Every row is made
// from its number alone, so two runs write the same file.
//
//     build/bin/large_company /tmp/large.json
//     build/bin/morvane-standin --port 18080 --data /tmp/large.json

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>

namespace {

constexpr qint64 Company = 1001;
constexpr qint64 At = 1767225600; // 2026-01-01

struct Size
{
    int browsers = 5000;
    int phones = 2000;
    int labels = 300;
    int contacts = 50000;
    int chats = 5000;
    int jobs = 1000;
    int collected = 100000;
};

Size tenthOf(const Size &s)
{
    return {s.browsers / 10, s.phones / 10, s.labels / 10, s.contacts / 10, s.chats / 10, s.jobs / 10, s.collected / 10};
}

// The ten platforms the devices are spread over: WhatsApp, Facebook, Instagram, LinkedIn, TikTok,
// YouTube, Reddit, X, Threads, VK.
constexpr qint64 Platforms[] = {1, 2, 3, 4, 5, 7, 8, 9, 11, 12};
constexpr qint64 FirstBrowser = 100000;
constexpr qint64 FirstPhone = 200000;
constexpr qint64 FirstLabel = 300000;

QJsonArray labels(const Size &s)
{
    QJsonArray out;
    for (int i = 0; i < s.labels; ++i)
        out << QJsonObject{{"id", FirstLabel + i}, {"uid", Company}, {"name", QStringLiteral("Team %1").arg(i + 1)},
                           {"create_at", At + i}};
    return out;
}

QJsonArray browsers(const Size &s)
{
    QJsonArray out;
    for (int i = 0; i < s.browsers; ++i) {
        const qint64 target = Platforms[i % 10];
        QJsonObject d{{"id", FirstBrowser + i},
                      {"uid", Company},
                      {"uuid", QStringLiteral("lb-%1").arg(i)},
                      {"target", target},
                      {"name", QStringLiteral("Account %1").arg(i + 1)},
                      {"nick", i % 4 ? QStringLiteral("Nick %1").arg(i + 1) : QString()},
                      {"label", FirstLabel + i % s.labels},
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
                           {"label", FirstLabel + i % s.labels},
                           {"mnum", i % 12}};
    return out;
}

// The WhatsApp devices' contacts, and one message in each of the first chats.
QJsonArray contacts(const Size &s, const QJsonArray &devices)
{
    QList<qint64> whatsApp;
    for (const QJsonValue &d : devices)
        if (d[QStringLiteral("target")].toInteger() == 1)
            whatsApp << d[QStringLiteral("id")].toInteger();
    QJsonArray out;
    for (int i = 0; i < s.contacts && !whatsApp.isEmpty(); ++i)
        out << QJsonObject{{"id", 400000 + i},
                           {"uid", Company},
                           {"name", QStringLiteral("Contact %1").arg(i + 1)},
                           {"number", 60120000000LL + i},
                           {"ws_reg", true},
                           {"browser_id", whatsApp.at(i % whatsApp.size())},
                           {"wa", true}};
    return out;
}

QJsonArray chats(const Size &s, const QJsonArray &contacts, const QJsonArray &devices)
{
    QHash<qint64, QString> numbers;
    for (const QJsonValue &d : devices)
        numbers.insert(d[QStringLiteral("id")].toInteger(), d[QStringLiteral("account")].toString());
    QJsonArray out;
    for (int i = 0; i < s.chats && i < contacts.size(); ++i) {
        const QJsonObject c = contacts.at(i).toObject();
        const qint64 device = c[QStringLiteral("browser_id")].toInteger();
        out << QJsonObject{{"uid", Company},
                           {"device_id", device},
                           {"id", QStringLiteral("LC%1").arg(i)},
                           {"hid", numbers.value(device) + QStringLiteral("@s.whatsapp.net")},
                           {"cid", QString::number(c[QStringLiteral("number")].toInteger()) + QStringLiteral("@s.whatsapp.net")},
                           {"inout", i % 2 == 0},
                           {"mtype", 0},
                           {"status", 2},
                           {"time", At + 60 * i},
                           {"conversation", QJsonObject{{"text", QStringLiteral("Hello %1").arg(i + 1)}}}};
    }
    return out;
}

QJsonArray jobs(const Size &s)
{
    const QStringList commands = {"DEZE_FACEBOOK_SEND", "DEZE_FACEBOOK_THUMB", "DEZE_INSTAGRAM_MESSAGE", "WS_SEND_MESSAGE"};
    QJsonArray out;
    for (int i = 0; i < s.jobs; ++i)
        out << QJsonObject{{"id", 500000 + i},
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

QJsonArray collected(const Size &s)
{
    const QStringList kinds = {"facebook_user_geo", "instagram_user", "tiktok_user", "facebook_group"};
    QJsonArray out;
    for (int i = 0; i < s.collected; ++i) {
        const QString who = QStringLiteral("lead.%1").arg(i);
        out << QJsonObject{{"id", 600000 + i},
                           {"uid", Company},
                           {"kind", kinds.at(i % kinds.size())},
                           {"device_id", FirstBrowser + (i % 10) * 10 + 1},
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

QJsonArray joined(QJsonArray first, const QJsonArray &more)
{
    for (const QJsonValue &v : more)
        first << v;
    return first;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString output;
    bool tenth = false;
    for (const QString &arg : args) {
        if (arg == QLatin1String("--tenth"))
            tenth = true;
        else if (output.isEmpty() && !arg.startsWith(QLatin1String("--")))
            output = arg;
    }
    if (output.isEmpty()) {
        std::fprintf(stderr, "usage: large_company [--tenth] OUTPUT.json\n");
        return 2;
    }
    QFile demo(QStringLiteral(MV_DEMO_JSON));
    if (!demo.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "large_company: cannot read the demo data %s\n", MV_DEMO_JSON);
        return 1;
    }
    QJsonObject data = QJsonDocument::fromJson(demo.readAll()).object();
    data.remove(QStringLiteral("demo_run"));
    const Size size = tenth ? tenthOf(Size()) : Size();
    QJsonObject tables = data.value(QStringLiteral("tables")).toObject();
    const QJsonArray devices = browsers(size);
    const QJsonArray people = contacts(size, devices);
    const auto grow = [&tables](const char *name, const QJsonArray &rows) {
        tables.insert(QLatin1String(name), joined(tables.value(QLatin1String(name)).toArray(), rows));
    };
    grow("labels", labels(size));
    grow("browsers", devices);
    grow("androids", phones(size));
    grow("device_contacts", people);
    grow("ws_messages", chats(size, people, devices));
    grow("timer_tasks", jobs(size));
    grow("collected_rows", collected(size));
    data.insert(QStringLiteral("tables"), tables);

    QFile out(output);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "large_company: cannot write %s\n", qPrintable(output));
        return 1;
    }
    out.write(QJsonDocument(data).toJson(QJsonDocument::Compact));
    std::printf("large_company: %d devices, %d phones, %d labels, %d contacts, %d chats, %d jobs, %d rows -> %s\n",
                size.browsers, size.phones, size.labels, size.contacts, size.chats, size.jobs, size.collected,
                qPrintable(output));
    return 0;
}
