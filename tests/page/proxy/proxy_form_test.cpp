// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/proxy_model.h"
#include "page/proxy/proxy_change_state.h"
#include "page/proxy/proxy_form_state.h"
#include "util/log/logger.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

using ProxyForm::Control;

namespace {

int fieldIndex(const ProxyFormState &form, const char *label)
{
    const auto &fields = form.fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (QString::fromLatin1(fields[i].label) == QLatin1String(label))
            return int(i);
    ADD_FAILURE() << "no field " << label << " in kind " << form.kind();
    return 0;
}

QJsonValue shownIn(qint64 kind, const QString &content, const char *label)
{
    const ProxyFormState form(kind, content);
    return form.shown(fieldIndex(form, label));
}

} // namespace

TEST(ProxyForm, EveryKindHasItsFieldsBoundToItsEntryAndItsSecretsMasked)
{
    for (qint64 kind = 0; kind < ProxyExt::KindCount; ++kind) {
        SCOPED_TRACE(kind);
        const ProxyFormState form(kind, QString());
        ASSERT_TRUE(form.valid());
        ASSERT_GE(form.fields().size(), 3u);
        EXPECT_STREQ(form.fields()[0].key, "name");
        EXPECT_STREQ(form.fields()[1].key, "server");
        EXPECT_STREQ(form.fields()[2].key, "port");
        for (const ProxyForm::Field &field : form.fields()) {
            SCOPED_TRACE(field.label);
            // Every field names a key of its kind's entry (or of the option record it sits in).
            const ProxyEntry::Schema *schema = ProxyEntry::schemaOf(kind);
            if (field.option) {
                const int slot = schema->slot(field.option);
                ASSERT_GE(slot, 0);
                schema = schema->keys[std::size_t(slot)].option;
                ASSERT_NE(schema, nullptr);
            }
            EXPECT_GE(schema->slot(field.key), 0);
            const QByteArray key(field.key);
            EXPECT_EQ(field.masked, key == "password" || key == "psk" || key == "uuid");
            EXPECT_NE(key, "type") << "the page writes the type word";
        }
    }
    EXPECT_FALSE(ProxyFormState(15, QString()).valid());
    EXPECT_TRUE(ProxyFormState(-1, QString()).fields().empty());
}

TEST(ProxyForm, ANewFormShowsItsDefaultsWithoutStoringThem)
{
    struct Case
    {
        qint64 kind;
        const char *label;
        QJsonValue shown;
    };
    const Case cases[] = {
        {0, "Port", QStringLiteral("80")},
        {0, "TLS", false},
        {0, "skip-cert-verify", false}, // new entries check the TLS peer
        {3, "Port", QStringLiteral("443")},
        {3, "max-early-data", QStringLiteral("2048")},
        {3, "headers", QStringLiteral("{}")},
        {3, "Path", QString()},
        {4, "Path", QStringLiteral(R"(["/"])")},
        {4, "headers", QStringLiteral(R"({"Connection":["keep-alive"]})")},
        {5, "Host", QStringLiteral(R"(["www.example.com"])")},
        {6, "TLS", true},
        {7, "ALPN", QStringLiteral(R"(["h2","http/1.1"])")},
        {8, "Network", QStringLiteral("grpc")},
        {8, "skip-cert-verify", false},
        {9, "Headers", QStringLiteral(R"({"Host":"www.example.com"})")},
        {10, "Port", QStringLiteral("44046")},
        {10, "mode", QStringLiteral("http")},
        {11, "udp", true},
        {12, "Plugin", QStringLiteral("obfs")},
        {13, "Mode", QStringLiteral("websocket")},
        {13, "Mux", true},
        {13, "Headers", QStringLiteral("{}")},
        {14, "protocol", QStringLiteral("auth_sha1_v4")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.kind).arg(QLatin1String(c.label)).toStdString());
        EXPECT_EQ(shownIn(c.kind, QString(), c.label), c.shown);
    }
    // Shown defaults are not in the entry: a kind-7 entry has no "alpn" until ALPN is edited.
    ProxyFormState trojan(7, QString());
    trojan.edit(fieldIndex(trojan, "Name"), QStringLiteral("t"));
    EXPECT_EQ(trojan.entryText(),
              QStringLiteral(R"({"name":"t","type":"trojan","server":"","port":443,"udp":true,"skip-cert-verify":false})"));
    // A word outside a choice's list is kept (its chooser shows no item).
    const QString odd = QStringLiteral(R"({"name":"a","type":"vmess","server":"h","port":1,"uuid":"u","alterId":0,"cipher":"rare"})");
    EXPECT_EQ(shownIn(3, odd, "cipher"), QStringLiteral("rare"));
    ProxyFormState vmess(3, odd);
    vmess.edit(fieldIndex(vmess, "Name"), QStringLiteral("b"));
    EXPECT_TRUE(vmess.entryText().contains(QLatin1String(R"("cipher":"rare")")));
}

TEST(ProxyForm, EditsStoreByTheFieldsRulesAndHandTheEntryBack)
{
    struct Case
    {
        qint64 kind;
        const char *content;
        const char *label;
        QJsonValue input;
        const char *has;     // a part of the entry text after the edit
        const char *hasNot = nullptr;
    };
    const char *socks = R"({"name":"a","type":"socks5","server":"h","port":1080,"username":"u","password":"p"})";
    const Case cases[] = {
        {0, "", "Port", QStringLiteral("abc"), R"("port":80,)"},
        {0, "", "Port", QString(), R"("port":80,)"},
        {0, "", "Port", QStringLiteral("-5"), R"("port":-5,)"},
        {0, socks, "Password", QString(), R"("username":"u",)", "password"},
        {0, socks, "Name", QString(), R"({"name":"",)"},
        // A stored entry without "skip-cert-verify" keeps checking its peer through an edit of
        // another field: only the operator's tick turns the check off.
        {0, socks, "Name", QStringLiteral("b"), R"("skip-cert-verify":false,)", R"("skip-cert-verify":true)"},
        {2, R"({"name":"a","type":"http","server":"h","port":443})", "Server", QStringLiteral("k"),
         R"("skip-cert-verify":false,)", R"("skip-cert-verify":true)"},
        {7, R"({"name":"a","type":"trojan","server":"h","port":443})", "Name", QStringLiteral("b"),
         R"("skip-cert-verify":false)", R"("skip-cert-verify":true)"},
        {0, "", "TLS", false, R"("tls":false,)"},
        {2, "", "SNI", QString(), R"("udp":true})", "sni"},
        {3, "", "max-early-data", QStringLiteral("100"), R"("ws-opts":{"path":"/path","max-early-data":100}})"},
        {3, "", "Servername", QString(), R"("servername":"",)"},
        {3, "", "headers", QStringLiteral(R"({"A":["b"]})"), R"("ws-opts":{"path":"/path","headers":{}}})"},
        {3, "", "headers", QStringLiteral(R"({"A":"b"})"), R"("headers":{"A":"b"})"},
        {4, "", "Path", QStringLiteral(R"(["/a","/b"])"), R"("path":["/a","/b"])"},
        {4, "", "Path", QStringLiteral(R"(["/a",1])"), R"("path":[],)"},
        {4, "", "Path", QStringLiteral(R"("/a")"), R"("path":[],)"},
        {4, "", "headers", QStringLiteral(R"({"X":"y"})"), R"("headers":{"Connection":["keep-alive"]})"},
        {4, "", "headers", QStringLiteral(R"({"X":["y","z"]})"), R"("headers":{"X":["y","z"]})"},
        {5, "", "Host", QStringLiteral("nope"), R"("host":["www.example.com"])"},
        {7, "", "ALPN", QStringLiteral("h2"), R"("alpn":[],)"},
        {7, "", "ALPN", QStringLiteral(R"(["h2"])"), R"("alpn":["h2"],)"},
        {9, "", "Headers", QStringLiteral("[1]"), R"("headers":{})"},
        {10, "", "Version", QStringLiteral("x"), R"("version":2)"},
        {10, "", "mode", QStringLiteral("tls"), R"("obfs-opts":{"mode":"tls","host":""}})"},
        {10, "", "Host", QStringLiteral("h"), R"("obfs-opts":{"mode":"http","host":"h"}})"},
        {11, "", "cipher", QString(), R"("cipher":"chacha20-ietf-poly1305")"},
        {13, "", "Name", QStringLiteral("n"), R"("plugin-opts":{"mode":"websocket"}})"},
        {13, "", "SkipCertVerify", false, R"("plugin-opts":{"mode":"websocket","skip-cert-verify":false}})"},
        {13, "", "Headers", QStringLiteral("[1]"), R"("plugin-opts":{"mode":"websocket"}})", "headers"},
        {13, "", "Headers", QStringLiteral("{}"), R"("headers":{})"},
        {14, "", "obfs", QString(), R"("obfs":"tls1.2_ticket_auth")"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.kind).arg(QLatin1String(c.label)).toStdString());
        int calls = 0;
        QString handed;
        ProxyFormState form(c.kind, QString::fromUtf8(c.content), [&](const ProxyEntry::Entry &entry) {
            ++calls;
            handed = ProxyEntry::toText(entry);
        });
        EXPECT_EQ(calls, 0) << "reading the entry hands nothing back";
        form.edit(fieldIndex(form, c.label), c.input);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(handed, form.entryText());
        EXPECT_TRUE(handed.contains(QString::fromUtf8(c.has))) << handed.toStdString();
        if (c.hasNot) {
            EXPECT_FALSE(handed.contains(QString::fromUtf8(c.hasNot))) << handed.toStdString();
        }
    }
    // Read-only fields take no input.
    ProxyFormState grpc(8, QString());
    grpc.edit(fieldIndex(grpc, "Network"), QStringLiteral("ws"));
    EXPECT_EQ(grpc.shown(fieldIndex(grpc, "Network")), QStringLiteral("grpc"));
}

// A header map keeps the order its keys were typed or stored in, through the field, an edit of
// another field and a new form that reads the entry text.
TEST(ProxyForm, HeaderMapsKeepTheirOrderThroughTheForm)
{
    struct Case
    {
        qint64 kind;
        const char *label;
        const char *typed;
    };
    const Case cases[] = {
        {3, "headers", R"({"Zeta":"1","Alpha":"2","M\"id":"3"})"},
        {4, "headers", R"({"Zeta":["1"],"Alpha":["2","3"],"Émoji 名":["4"]})"},
        {13, "Headers", R"({"Zeta":"1","Alpha":"2"})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        const QString typed = QString::fromUtf8(c.typed);
        ProxyFormState typing(c.kind, QString());
        typing.edit(fieldIndex(typing, c.label), QStringLiteral("  ") + typed + QStringLiteral("\n"));
        EXPECT_TRUE(typing.entryText().contains(QStringLiteral("\"headers\":") + typed)) << typing.entryText().toStdString();
        EXPECT_EQ(typing.shown(fieldIndex(typing, c.label)), typed);

        ProxyFormState stored(c.kind, typing.entryText());
        EXPECT_EQ(stored.shown(fieldIndex(stored, c.label)), typed);
        stored.edit(fieldIndex(stored, "Name"), QStringLiteral("renamed"));
        EXPECT_TRUE(stored.entryText().contains(QStringLiteral("\"headers\":") + typed)) << stored.entryText().toStdString();
    }
}

TEST(ProxyForm, AnEntryGoesFormToEntryToFormAndTheCoreReadsItsLine)
{
    for (qint64 kind = 0; kind < ProxyExt::KindCount; ++kind) {
        SCOPED_TRACE(kind);
        ProxyFormState first(kind, QString());
        first.edit(0, QStringLiteral("名 #1: x"));
        first.edit(1, QStringLiteral("2001:db8::1"));
        first.edit(2, QStringLiteral("8443"));
        const QString text = first.entryText();

        const ProxyFormState second(kind, text);
        EXPECT_FALSE(second.readFailed());
        EXPECT_EQ(second.entryText(), text);
        for (int i = 0; i < int(second.fields().size()); ++i)
            EXPECT_EQ(second.shown(i), first.shown(i)) << second.fields()[std::size_t(i)].label;

        const YAML::Node config = YAML::Load("proxies:\n" + ProxyEntry::configLine(text).toStdString() + "\n");
        const YAML::Node entry = config["proxies"][0];
        EXPECT_EQ(entry["name"].as<std::string>(), "名 #1: x");
        EXPECT_EQ(entry["server"].as<std::string>(), "2001:db8::1");
        EXPECT_EQ(entry["port"].as<int>(), 8443);
        EXPECT_EQ(QString::fromStdString(entry["type"].as<std::string>()), ProxyExt::getTypeReal(kind));
    }
}

TEST(ProxyForm, AStoredEntryTheKindCannotReadIsMarkedBeforeAnEditReplacesIt)
{
    // An imported VMess entry without "alterId" cannot be read by the kind-3 form.
    const QString imported = QStringLiteral(R"({"name":"a","type":"vmess","server":"h","port":1,"uuid":"secret"})");
    ProxyFormState form(3, imported);
    EXPECT_TRUE(form.readFailed());
    EXPECT_TRUE(form.unreadableStored());
    EXPECT_FALSE(form.replacesUnreadable()) << "nothing is lost until an edit";
    form.edit(fieldIndex(form, "Name"), QStringLiteral("b"));
    EXPECT_TRUE(form.replacesUnreadable());

    const ProxyFormState fresh(3, QString());
    EXPECT_FALSE(fresh.readFailed()) << "an empty form is not an unreadable one";
    EXPECT_FALSE(fresh.unreadableStored()) << "a new proxy has nothing to lose";
}

// Opening the form of a new proxy (nothing stored) of any kind writes no error to the log; an
// entry that cannot be read still does.
TEST(ProxyForm, ANewProxysEmptyFormLogsNothing)
{
    static QTemporaryDir folder; // the log stays open for a repeated run
    if (!logger().isOpen())
        logger().open(folder.filePath(QStringLiteral("log.txt")));
    const auto logged = [] {
        logger().flush();
        QFile file(logger().path());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const qsizetype before = logged().size();
    for (qint64 kind = 1; kind <= 15; ++kind)
        for (const QString &empty : {QString(), QStringLiteral("  ")}) {
            const ProxyFormState form(kind, empty);
            EXPECT_FALSE(form.readFailed()) << kind;
        }
    EXPECT_FALSE(logged().mid(before).contains(QStringLiteral("proxy form"))) << logged().mid(before).toStdString();
    const ProxyFormState broken(3, QStringLiteral("{not json"));
    EXPECT_TRUE(broken.readFailed());
    EXPECT_TRUE(logged().mid(before).contains(QStringLiteral("proxy form")));
}

TEST(ProxyChange, SubmitWritesTheKindsWordInPlaceAndRefusesWhatCannotBeStored)
{
    struct Case
    {
        qint64 kind;
        const char *content;
        const char *sent; // nullptr: refused
        ProxyChangeState::Refusal why = ProxyChangeState::Refusal::None;
    };
    const Case cases[] = {
        {1, R"({"name":"a","type":"socks5","server":"h","port":1})", R"({"name":"a","type":"http","server":"h","port":1})"},
        {2, R"({"name":"a","type":"http","server":"h","port":1})", R"({"name":"a","type":"http","server":"h","port":1})"},
        // Unknown keys and their order stay; nested objects are untouched.
        {5, R"({"server":"h", "z":{"type":"x","a":[1,"]"]},"type":"vmess","name":"a\"b"})",
         R"({"server":"h","z":{"type":"x","a":[1,"]"]},"type":"vmess","name":"a\"b"})"},
        {10, R"({"name":"a","port":1})", R"({"name":"a","port":1,"type":"snell"})"},
        {20, R"({"name":"a","type":"x"})", nullptr, ProxyChangeState::Refusal::UnknownKind},
        {0, "", nullptr, ProxyChangeState::Refusal::NoEntry},
        {0, "[1]", nullptr, ProxyChangeState::Refusal::NoEntry},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content);
        ProxyModel stored;
        stored.id = 9;
        stored.name = QStringLiteral("a");
        stored.ptype = c.kind;
        stored.content = QString::fromUtf8(c.content);
        stored.uid = 1001;
        const ProxyChangeState state(false, stored, 1001);
        ProxyChangeState::Refusal why = ProxyChangeState::Refusal::None;
        const std::optional<ProxyModel> sent = state.prepared(why);
        EXPECT_EQ(why, c.why);
        ASSERT_EQ(sent.has_value(), c.sent != nullptr);
        if (sent) {
            EXPECT_EQ(sent->content, QString::fromUtf8(c.sent));
            EXPECT_EQ(sent->id, 9);
        }
    }
}

TEST(ProxyChange, ANewProxyBelongsToItsOwnerAndAChangeOfKindKeepsTheName)
{
    ProxyChangeState state(true, std::nullopt, 1001);
    EXPECT_EQ(state.working().id, 0);
    EXPECT_EQ(state.working().uid, 1001);
    EXPECT_EQ(state.working().ptype, 0);
    EXPECT_TRUE(state.working().content.isEmpty());

    state.formChanged(0, QStringLiteral("a"), QStringLiteral(R"({"name":"a","type":"socks5","server":"","port":80})"));
    state.kindChanged(1);
    EXPECT_EQ(state.working().name, QStringLiteral("a"));
    EXPECT_EQ(state.working().ptype, 1);
    ProxyChangeState::Refusal why{};
    const std::optional<ProxyModel> sent = state.prepared(why);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->content, QStringLiteral(R"({"name":"a","type":"http","server":"","port":80})"));
}
