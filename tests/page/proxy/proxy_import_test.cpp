// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page/proxy/proxy_import.h"

#include <gtest/gtest.h>

using ProxyImport::parse;

namespace {

struct Created
{
    const char *name;
    int ptype;
    const char *content;
};

struct ImportCase
{
    const char *title;
    const char *text;
    bool configuration;
    std::vector<Created> created;
    std::vector<int> reported; // where the left-out lines or entries are
};

const ImportCase Cases[] = {
    {"a user name with a hyphen names the proxy; a password keeps its colons",
     "socks5://1.2.3.4:1080:user-1:pa:ss:word\n",
     false,
     {{"user-1", 0,
       R"({"name":"user-1","type":"socks5","server":"1.2.3.4","port":1080,"username":"user-1","password":"pa:ss:word","skip-cert-verify":false,"udp":true})"}},
     {}},
    {"otherwise the server names it; http is kind 1; blanks around lines and empty lines are fine",
     "  http://proxy.example:8080:user:pw  \n\n",
     false,
     {{"proxy.example", 1,
       R"({"name":"proxy.example","type":"http","server":"proxy.example","port":8080,"username":"user","password":"pw","skip-cert-verify":false,"udp":true})"}},
     {}},
    {"an IPv6 server in brackets",
     "socks5://[2001:db8::1]:1080:u:p",
     false,
     {{"2001:db8::1", 0,
       R"({"name":"2001:db8::1","type":"socks5","server":"2001:db8::1","port":1080,"username":"u","password":"p","skip-cert-verify":false,"udp":true})"}},
     {}},
    {"bad lines are reported and the lines after them still come in",
     "socks5://h:1080:u\nSOCKS5://h:1:u:p\nfoo\nhttp://h:port:u:p\nhttp://h:70000:u:p\nsocks5://h:1:u:p",
     false,
     {{"h", 0,
       R"({"name":"h","type":"socks5","server":"h","port":1,"username":"u","password":"p","skip-cert-verify":false,"udp":true})"}},
     {1, 2, 3, 4, 5}},
    {"the word proxies inside a line does not make a configuration",
     "socks5://proxies.example:1:u:p",
     false,
     {{"proxies.example", 0,
       R"({"name":"proxies.example","type":"socks5","server":"proxies.example","port":1,"username":"u","password":"p","skip-cert-verify":false,"udp":true})"}},
     {}},
    {"a configuration: kinds from type and transport, keys in their order, ports as numbers",
     "port: 7890\n"
     "proxies:\n"
     "  - {name: \"a: b, c\", type: vmess, server: h, port: \"443\", uuid: u, alterId: 0, network: ws, ws-opts: {path: /p}}\n"
     "  - name: g\n"
     "    type: vmess\n"
     "    server: h\n"
     "    port: 443\n"
     "    network: grpc\n"
     "    grpc-opts:\n"
     "      grpc-service-name: \"s#1\"\n"
     "  - {name: t, type: trojan, server: h, port: 443, password: 'p}w', network: ws, udp: true}\n"
     "  - {name: o, type: ss, server: h, port: 8388, cipher: c, password: '123', plugin: obfs}\n"
     "  - {name: x, type: hysteria, server: h, port: 1}\n"
     "  - {type: socks5, server: h, port: 1}\n"
     "proxy-groups:\n"
     "  - {name: auto, type: url-test, proxies: [a]}\n",
     true,
     {{"a: b, c", 3,
       R"({"name":"a: b, c","type":"vmess","server":"h","port":443,"uuid":"u","alterId":0,"network":"ws","ws-opts":{"path":"/p"}})"},
      {"g", 6,
       R"({"name":"g","type":"vmess","server":"h","port":443,"network":"grpc","grpc-opts":{"grpc-service-name":"s#1"}})"},
      {"t", 9, R"({"name":"t","type":"trojan","server":"h","port":443,"password":"p}w","network":"ws","udp":true})"},
      {"o", 12,
       R"({"name":"o","type":"ss","server":"h","port":8388,"cipher":"c","password":"123","plugin":"obfs"})"}},
     {5, 6}},
    {"an entry that breaks a rule is reported, the others come in; ports 1 to 65535; headers keep their order",
     "proxies:\n"
     "  - {name: a, type: socks5, server: h, port: 1, [x]: y}\n"
     "  - {name: b, type: socks5, server: h, port: 1.0e300}\n"
     "  - {name: c, type: socks5, server: h, port: 0}\n"
     "  - {name: d, type: socks5, server: h, port: 70000}\n"
     "  - {name: e, type: socks5, server: h}\n"
     "  - {name: f, type: vmess, server: h, port: 443.0, uuid: u, alterId: 0, network: ws, ws-opts: {path: /, headers: {Zeta: z, Alpha: a}}}\n"
     "  - {name: g, type: socks5, server: h, port: 1, a: x, a: y}\n",
     true,
     {{"f", 3,
       R"({"name":"f","type":"vmess","server":"h","port":443,"uuid":"u","alterId":0,"network":"ws","ws-opts":{"path":"/","headers":{"Zeta":"z","Alpha":"a"}}})"}},
     {1, 2, 3, 4, 5, 7}},
};

} // namespace

TEST(ProxyImportTable, WhatIsCreatedAndWhatIsReported)
{
    for (const ImportCase &c : Cases) {
        SCOPED_TRACE(c.title);
        const ProxyImport::Result r = parse(QString::fromUtf8(c.text));
        EXPECT_EQ(r.configuration, c.configuration);
        EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        ASSERT_EQ(r.proxies.size(), qsizetype(c.created.size()));
        for (std::size_t i = 0; i < c.created.size(); ++i) {
            EXPECT_EQ(r.proxies[qsizetype(i)].name, QString::fromUtf8(c.created[i].name));
            EXPECT_EQ(r.proxies[qsizetype(i)].ptype, c.created[i].ptype);
            EXPECT_EQ(r.proxies[qsizetype(i)].content, QString::fromUtf8(c.created[i].content));
        }
        std::vector<int> reported;
        for (const ProxyImport::Problem &p : r.problems) {
            reported.push_back(p.where);
            EXPECT_FALSE(p.reason.contains(QLatin1String("pw")) || p.reason.isEmpty());
        }
        EXPECT_EQ(reported, c.reported);
    }
}

// Aliases that stand for a billion values cost their entry only: the reading is bounded, and the
// entries beside them come in.
TEST(ProxyImportTable, AliasesAreExpandedWithinABound)
{
    QString text = QStringLiteral("l0: &l0 [x, x, x, x, x, x, x, x, x, x]\n");
    for (int i = 1; i <= 9; ++i)
        text += QStringLiteral("l%1: &l%1 [*l%2, *l%2, *l%2, *l%2, *l%2, *l%2, *l%2, *l%2, *l%2, *l%2]\n").arg(i).arg(i - 1);
    text += QStringLiteral("proxies:\n"
                           "  - {name: big, type: socks5, server: h, port: 1, extra: *l9}\n"
                           "  - {name: small, type: socks5, server: h, port: 2}\n");
    const ProxyImport::Result r = parse(text);
    EXPECT_TRUE(r.error.isEmpty());
    ASSERT_EQ(r.proxies.size(), 1);
    EXPECT_EQ(r.proxies.first().name, QStringLiteral("small"));
    ASSERT_EQ(r.problems.size(), 1);
    EXPECT_EQ(r.problems.first().where, 1);
    EXPECT_EQ(r.problems.first().bound, YamlTree::Bound::Values);
}

// Nesting is bounded the same way: an entry nested too deeply costs that entry, told as too deep;
// a paste nested deeper than the parser goes is refused whole, as too deep, not as a wrong format.
TEST(ProxyImportTable, NestingBeyondTheBoundIsTooDeep)
{
    const int deep = YamlTree::Limits{}.maxDepth + 8;
    const QString nested = QString(deep, QLatin1Char('[')) + QString(deep, QLatin1Char(']'));
    const ProxyImport::Result entry =
        parse(QStringLiteral("proxies:\n"
                             "  - {name: deep, type: socks5, server: h, port: 1, extra: %1}\n"
                             "  - {name: flat, type: socks5, server: h, port: 2}\n"
                             "  - {name: odd, type: socks5, server: h}\n")
                  .arg(nested));
    EXPECT_TRUE(entry.error.isEmpty());
    EXPECT_EQ(entry.bound, YamlTree::Bound::None);
    ASSERT_EQ(entry.proxies.size(), 1);
    EXPECT_EQ(entry.proxies.first().name, QStringLiteral("flat"));
    ASSERT_EQ(entry.problems.size(), 2);
    EXPECT_EQ(entry.problems.at(0).where, 1);
    EXPECT_EQ(entry.problems.at(0).bound, YamlTree::Bound::Depth);
    EXPECT_EQ(entry.problems.at(1).where, 3);
    EXPECT_EQ(entry.problems.at(1).bound, YamlTree::Bound::None) << "a port missing is no bound";

    const ProxyImport::Result whole =
        parse(QStringLiteral("proxies:\n  - ") + QString(20000, QLatin1Char('[')) + QString(20000, QLatin1Char(']')));
    EXPECT_TRUE(whole.configuration);
    EXPECT_FALSE(whole.error.isEmpty());
    EXPECT_EQ(whole.bound, YamlTree::Bound::Depth);
    EXPECT_TRUE(whole.proxies.isEmpty());
}

// A whole configuration pasted as it is: the groups and the rules after the proxies are not read,
// so neither their size nor what they hold keeps the proxies out; groups written before the
// proxies are read with the rest.
TEST(ProxyImportTable, TheSectionsAfterTheProxiesAreNotRead)
{
    const QString proxies = QStringLiteral("proxies:\n  - {name: a, type: socks5, server: h.example, port: 1080}\n");
    QString rules = QStringLiteral("rules:\n");
    while (rules.size() < 2 * 1024 * 1024)
        rules += QStringLiteral("  - DOMAIN-SUFFIX,ads.example,REJECT\n");
    const QString groups = QStringLiteral("proxy-groups:\n  - {name: auto, type: select, proxies: [a]}\n");
    const QString texts[] = {
        QStringLiteral("port: 7890\n") + proxies + groups + rules,
        proxies + groups + QStringLiteral("rules:\n  - [not closed\n"),
        groups + proxies,
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.left(120).toStdString());
        const ProxyImport::Result r = parse(text);
        EXPECT_TRUE(r.configuration);
        EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        ASSERT_EQ(r.proxies.size(), 1);
        EXPECT_EQ(r.proxies.first().name, QStringLiteral("a"));
        EXPECT_TRUE(r.problems.isEmpty());
    }
}

TEST(ProxyImportTable, AConfigurationThatCannotBeReadImportsNothing)
{
    // One syntax error anywhere refuses the whole paste, the good entries before it included.
    const char *const texts[] = {
        "proxies: [\n  - {name: a",
        "proxies: 3\n",
        "proxies:\n",
        ("proxies:\n  - {name: good, type: socks5, server: h.example, port: 1080}\n"
         "  - {name: bad, type: socks5, server: h.example, port: [1080\n"),
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        const ProxyImport::Result r = parse(QString::fromUtf8(text));
        EXPECT_TRUE(r.configuration);
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_EQ(r.bound, YamlTree::Bound::None);
        EXPECT_TRUE(r.proxies.isEmpty());
    }
}

// A list of proxies longer than the reader takes is told as too large, not as a wrong format,
// whatever follows it.
TEST(ProxyImportTable, AProxyListBeyondTheSizeBoundIsTooLarge)
{
    QString proxies = QStringLiteral("proxies:\n");
    for (int i = 0; proxies.size() <= ProxyImport::readableMegabytes() * 1024 * 1024; ++i)
        proxies += QStringLiteral("  - {name: p%1, type: socks5, server: h%1.example, port: 1080}\n").arg(i);
    for (const QString &text : {proxies, proxies + QStringLiteral("proxy-groups:\n  - {name: auto, type: select}\n")}) {
        const ProxyImport::Result r = parse(text);
        EXPECT_TRUE(r.configuration);
        EXPECT_EQ(r.bound, YamlTree::Bound::Size);
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_TRUE(r.proxies.isEmpty());
    }
}
