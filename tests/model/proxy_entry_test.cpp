// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/proxy_entry.h"
#include "model/proxy_model.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <string>
#include <vector>

using namespace ProxyEntry;

namespace {

struct KindCase
{
    int ptype;
    const char *fresh;  // the entry a new form writes
    const char *stored; // a full stored entry, written back unchanged
};

const KindCase Kinds[] = {
    {0, R"({"name":"","type":"socks5","server":"","port":80,"skip-cert-verify":false,"udp":true})",
     R"({"name":"a","type":"socks5","server":"::1","port":1080,"username":"u","password":"p:w","tls":true,"skip-cert-verify":true,"udp":false})"},
    {1, R"({"name":"","type":"http","server":"","port":80})",
     R"({"name":"a","type":"http","server":"h","port":8080,"username":"u","password":"p"})"},
    {2, R"({"name":"","type":"http","server":"","port":80,"tls":true,"skip-cert-verify":false,"udp":true})",
     R"({"name":"a","type":"http","server":"h","port":443,"tls":true,"skip-cert-verify":false,"udp":true,"sni":"s"})"},
    {3,
     R"({"name":"","type":"vmess","server":"","port":443,"uuid":"","alterId":32,"cipher":"auto","udp":true,"skip-cert-verify":false,"network":"ws"})",
     R"({"name":"a","type":"vmess","server":"h","port":443,"uuid":"u","alterId":0,"cipher":"none","udp":true,"tls":true,"skip-cert-verify":false,"servername":"s","network":"ws","ws-opts":{"path":"/p","headers":{"Host":"h"},"max-early-data":2048,"early-data-header-name":"Sec"}})"},
    {4,
     R"({"name":"","type":"vmess","server":"","port":443,"uuid":"","alterId":32,"cipher":"auto","udp":true,"network":"http","http-opts":{"method":"GET","path":["/"],"headers":{"Connection":["keep-alive"]}}})",
     R"({"name":"a","type":"vmess","server":"h","port":80,"uuid":"u","alterId":1,"cipher":"auto","udp":false,"network":"http","http-opts":{"method":"POST","path":["/a","/b"],"headers":{"Host":["x","y"]}}})"},
    {5,
     R"({"name":"","type":"vmess","server":"","port":443,"tls":true,"uuid":"","alterId":32,"cipher":"auto","network":"h2","h2-opts":{"host":["www.example.com"],"path":"/"}})",
     R"({"name":"a","type":"vmess","server":"h","port":443,"tls":false,"uuid":"u","alterId":32,"cipher":"auto","h2-opts":{"host":["a","b"],"path":"/x"}})"},
    {6,
     R"({"name":"","type":"vmess","server":"","port":443,"uuid":"","alterId":32,"cipher":"auto","tls":true,"servername":"www.example.com","skip-cert-verify":false,"network":"grpc","grpc-opts":{"grpc-service-name":"example"}})",
     R"({"name":"a","type":"vmess","server":"h","port":443,"uuid":"u","alterId":32,"cipher":"auto","servername":"s","skip-cert-verify":true,"grpc-opts":{"grpc-service-name":"g"}})"},
    {7, R"({"name":"","type":"trojan","server":"","port":443,"udp":true,"skip-cert-verify":false})",
     R"({"name":"a","type":"trojan","server":"h","port":443,"password":"p","udp":true,"sni":"s","alpn":[],"skip-cert-verify":true})"},
    {8,
     R"({"name":"","type":"trojan","server":"","port":443,"password":"","network":"grpc","udp":true,"sni":"","grpc-opts":{"grpc-service-name":"example"}})",
     R"({"name":"a","type":"trojan","server":"h","port":443,"password":"p","network":"grpc","udp":true,"skip-cert-verify":false,"sni":"","grpc-opts":{"grpc-service-name":"g"}})"},
    {9,
     R"({"name":"","type":"trojan","server":"","port":443,"password":"","network":"ws","udp":true,"sni":"","ws-opts":{"path":"/path","headers":{"Host":"www.example.com"}}})",
     R"({"name":"a","type":"trojan","server":"h","port":443,"password":"p","network":"ws","udp":false,"sni":"s","skip-cert-verify":true,"ws-opts":{"path":"/p","headers":{}}})"},
    {10, R"({"name":"","type":"snell","server":"","port":44046,"psk":"","version":2})",
     R"({"name":"a","type":"snell","server":"h","port":1,"psk":"k","version":3,"obfs-opts":{"mode":"tls","host":""}})"},
    {11, R"({"name":"","type":"ss","server":"","port":443,"cipher":"chacha20-ietf-poly1305","password":"","udp":true})",
     R"({"name":"名前","type":"ss","server":"h","port":443,"cipher":"rc4-md5","password":"p"})"},
    {12,
     R"({"name":"","type":"ss","plugin":"obfs","server":"","port":443,"cipher":"chacha20-ietf-poly1305","password":"","plugin-opts":{"mode":"tls","host":"www.example.com"}})",
     R"({"name":"a","type":"ss","plugin":"obfs","server":"h","port":443,"cipher":"c","password":"p","plugin-opts":{"mode":"http"}})"},
    {13,
     R"({"name":"","type":"ss","plugin":"v2ray-plugin","server":"","port":443,"cipher":"chacha20-ietf-poly1305","password":"","plugin-opts":{"mode":"websocket"}})",
     R"({"name":"a","type":"ss","plugin":"v2ray-plugin","server":"h","port":443,"cipher":"c","password":"p","plugin-opts":{"mode":"websocket","tls":true,"skip-cert-verify":false,"host":"","path":"/","mux":true,"headers":{"A":"b"}}})"},
    {14,
     R"({"name":"","type":"ssr","server":"","port":443,"cipher":"chacha20-ietf","obfs":"tls1.2_ticket_auth","protocol":"auth_sha1_v4","password":"","udp":true})",
     R"({"name":"a","type":"ssr","server":"h","port":443,"cipher":"c","obfs":"o","protocol":"p","obfs-param":"","protocol-param":"x","password":"p","udp":false})"},
};

std::vector<std::string> jsonKeys(const QString &text)
{
    // The keys of a flat scan of the top level, in written order.
    std::vector<std::string> keys;
    const YAML::Node node = YAML::Load(text.toStdString());
    for (const auto &item : node)
        keys.push_back(item.first.as<std::string>());
    return keys;
}

// The entry as the core reads it from its configuration: the one element of "proxies".
YAML::Node coreEntry(const QString &entryText)
{
    const YAML::Node config = YAML::Load("proxies:\n" + configLine(entryText).toStdString() + "\n");
    EXPECT_TRUE(config["proxies"].IsSequence());
    EXPECT_EQ(config["proxies"].size(), 1u);
    return config["proxies"][0];
}

void expectCoreReads(const QString &entryText)
{
    const YAML::Node entry = coreEntry(entryText);
    std::vector<std::string> yamlKeys;
    for (const auto &item : entry)
        yamlKeys.push_back(item.first.as<std::string>());
    EXPECT_EQ(yamlKeys, jsonKeys(entryText));
    const QJsonObject json = QJsonDocument::fromJson(entryText.toUtf8()).object();
    EXPECT_EQ(entry["name"].as<std::string>(), json.value("name").toString().toStdString());
    EXPECT_EQ(entry["port"].as<qint64>(), json.value("port").toInteger());
    EXPECT_EQ(entry["type"].as<std::string>(), json.value("type").toString().toStdString());
}

} // namespace

TEST(ProxyEntryKinds, NewEntriesStoredEntriesAndTheCoreReadBack)
{
    for (const KindCase &c : Kinds) {
        SCOPED_TRACE(c.ptype);
        const Schema *schema = schemaOf(c.ptype);
        ASSERT_NE(schema, nullptr);
        const QString fresh = toText(ProxyEntry::fresh(*schema));
        EXPECT_EQ(fresh, QString::fromUtf8(c.fresh));
        EXPECT_EQ(QJsonDocument::fromJson(fresh.toUtf8()).object().value("type").toString(),
                  ProxyExt::getTypeReal(c.ptype));

        const QString stored = QString::fromUtf8(c.stored);
        const ReadResult read = readText(*schema, stored);
        ASSERT_TRUE(read.entry) << read.error.text().toStdString();
        EXPECT_EQ(toText(*read.entry), stored);

        expectCoreReads(fresh);
        expectCoreReads(stored);
    }
    EXPECT_EQ(schemaOf(15), nullptr);
    EXPECT_EQ(schemaOf(-1), nullptr);
}

TEST(ProxyEntryKinds, ReadingTakesDefaultsDropsUnknownKeysAndRefusesWrongKinds)
{
    struct ReadCase
    {
        int ptype;
        const char *in;
        const char *out; // nullptr: the read fails
        const char *failingKey = "";
    };
    const ReadCase cases[] = {
        // A fractional port is cut; unknown keys are not kept.
        {0, R"({"name":"a","type":"socks5","server":"h","port":1080.9,"extra":1})",
         R"({"name":"a","type":"socks5","server":"h","port":1080,"skip-cert-verify":false,"udp":true})"},
        // Without "skip-cert-verify" an entry checks its TLS peer, and keeps doing so once edited.
        {2, R"({"name":"a","type":"http","server":"h","port":443})",
         R"({"name":"a","type":"http","server":"h","port":443,"tls":true,"skip-cert-verify":false,"udp":true})"},
        {3, R"({"name":"a","type":"vmess","server":"h","port":1,"uuid":"u","alterId":0})",
         R"({"name":"a","type":"vmess","server":"h","port":1,"uuid":"u","alterId":0,"cipher":"auto","udp":true,"skip-cert-verify":false,"network":"ws"})"},
        {7, R"({"name":"a","type":"trojan","server":"h","port":1})",
         R"({"name":"a","type":"trojan","server":"h","port":1,"udp":true,"skip-cert-verify":false})"},
        // "type" read from another kind's entry stays until the page writes the kind's word.
        {1, R"({"name":"a","type":"socks5","server":"h","port":1,"udp":false})",
         R"({"name":"a","type":"socks5","server":"h","port":1})"},
        {0, R"({"name":"a","type":"socks5","server":"h","port":"1080"})", nullptr, "port"},
        // A number no entry can hold makes a stored entry unreadable, not undefined.
        {0, R"({"name":"a","type":"socks5","server":"h","port":1e300})", nullptr, "port"},
        {0, R"({"name":"a","type":"socks5","server":"h","port":-1e19})", nullptr, "port"},
        {0, R"({"name":"a","type":"socks5","server":"h","port":1,"udp":"yes"})", nullptr, "udp"},
        {3, R"({"name":"a","type":"vmess","server":"h","port":1,"uuid":"u"})", nullptr, "alterId"},
        {3, R"({"name":"a","type":"vmess","server":"h","port":1,"uuid":"u","alterId":0,"ws-opts":{"headers":{}}})",
         nullptr, "ws-opts/path"},
        {4, R"({"name":"a","type":"vmess","server":"h","port":1,"alterId":0})",
         R"({"name":"a","type":"vmess","server":"h","port":1,"uuid":"uuid","alterId":0,"cipher":"auto","udp":true,"network":"http"})"},
        {5, R"({"name":"a","type":"vmess","server":"h","port":1,"tls":"true","uuid":"u","alterId":0,"cipher":"auto"})",
         nullptr, "tls"},
        {6, R"({"name":"a","type":"vmess","server":"h","port":1,"uuid":"u","alterId":0,"cipher":"auto","servername":"s"})",
         nullptr, "grpc-opts"},
        {4, R"({"name":"a","type":"vmess","server":"h","port":1,"uuid":"u","alterId":0,"http-opts":{"method":"GET","path":["/"],"headers":{"A":"b"}}})",
         nullptr, "http-opts/headers"},
        {7, R"({"name":"a","type":"trojan","server":"h","port":1,"alpn":["h2",1]})", nullptr, "alpn"},
        {10, R"({"name":"a","type":"snell","server":"h","port":1,"psk":"k","obfs-opts":{"mode":"tls"}})", nullptr,
         "obfs-opts/host"},
        {11, R"({"name":"a","type":"ss","server":"h","port":1,"cipher":"c","password":"p","udp":null})",
         R"({"name":"a","type":"ss","server":"h","port":1,"cipher":"c","password":"p"})"},
        {12, R"({"name":"a","type":"ss","server":"h","port":1,"cipher":"c","password":"p","plugin-opts":{"mode":"tls"}})",
         R"({"name":"a","type":"ss","plugin":"obfs","server":"h","port":1,"cipher":"c","password":"p","plugin-opts":{"mode":"tls"}})"},
        {11, R"({"name":"a","type":"ss","server":"h","port":1,"cipher":"c"})", nullptr, "password"},
        {13, R"({"name":"a","type":"ss","server":"h","port":1,"cipher":"c","password":"p","plugin-opts":{"headers":{"A":1}}})",
         nullptr, "plugin-opts/headers"},
        {14, R"({"name":"a","type":"ssr","server":"h","port":1,"cipher":"c","obfs":"o","protocol":"p","password":"w"})",
         R"({"name":"a","type":"ssr","server":"h","port":1,"cipher":"c","obfs":"o","protocol":"p","password":"w","udp":true})"},
        {11, "", nullptr, "(not a JSON object)"},
        {11, "[1]", nullptr, "(not a JSON object)"},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.in);
        const ReadResult r = readText(*schemaOf(c.ptype), QString::fromUtf8(c.in));
        if (c.out) {
            ASSERT_TRUE(r.entry) << r.error.text().toStdString();
            EXPECT_EQ(toText(*r.entry), QString::fromUtf8(c.out));
        } else {
            EXPECT_FALSE(r.entry);
            EXPECT_EQ(r.error.key, QString::fromUtf8(c.failingKey));
        }
    }
}

TEST(ProxyEntryKinds, AReadFailureNamesTheKindAndKeyButNoValue)
{
    const ReadResult r = readText(*schemaOf(10), R"({"name":"n","type":"snell","server":"h","port":"s3cret-port","psk":"s3cret"})");
    ASSERT_FALSE(r.entry);
    EXPECT_EQ(r.error.text(), QStringLiteral("Snell: cannot read \"port\""));
}

TEST(ProxyEntryKinds, AnOptionRecordIsCreatedWholeAtItsFirstEdit)
{
    Entry vmess = fresh(*schemaOf(3));
    vmess.option("ws-opts")->set("max-early-data", 100);
    EXPECT_TRUE(toText(vmess).endsWith(R"("network":"ws","ws-opts":{"path":"/path","max-early-data":100}})"));

    Entry snell = fresh(*schemaOf(10));
    snell.option("obfs-opts")->set("mode", QStringLiteral("tls"));
    EXPECT_TRUE(toText(snell).endsWith(R"("version":2,"obfs-opts":{"mode":"tls","host":""}})"));
}
