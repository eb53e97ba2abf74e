// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_entry.h"

#include <QJsonArray>

// The key tables of the fifteen kinds, in the order the core's entries are written. New entries
// check the TLS peer ("skip-cert-verify" false), and so does an entry stored or imported without
// the key: it reads as false, so an edit never switches the check off unless the operator does.
namespace ProxyEntry {
namespace {

const QJsonValue None{QJsonValue::Undefined};
const QString PlaceholderHost = QStringLiteral("www.example.com");

Key req(const char *key, Type type, QJsonValue fresh = QJsonValue(QString()))
{
    return {key, type, Absent::Fails, None, std::move(fresh)};
}
Key text(const char *key)
{
    return req(key, Type::Text);
}
Key typeWord(const char *word)
{
    return req("type", Type::Text, QString::fromLatin1(word));
}
Key port(qint64 fresh)
{
    return req("port", Type::Int, fresh);
}
Key withDefault(const char *key, Type type, QJsonValue fallback, QJsonValue fresh)
{
    return {key, type, Absent::Default, std::move(fallback), std::move(fresh)};
}
Key optional(const char *key, Type type, QJsonValue fresh = None)
{
    return {key, type, Absent::Stays, None, std::move(fresh)};
}
Key option(const char *key, const Schema &schema, Absent absent, bool createdWithEntry)
{
    return {key, Type::Option, absent, None, createdWithEntry ? QJsonValue(true) : None, &schema};
}
std::vector<Key> head(const char *word, qint64 freshPort)
{
    return {text("name"), typeWord(word), text("server"), port(freshPort)};
}
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
const QJsonValue SkipFresh{false};

// Option records.
const Schema WsOpt{"WsOpt",
                   {req("path", Type::Text, QStringLiteral("/path")), optional("headers", Type::TextMap),
                    optional("max-early-data", Type::Int), optional("early-data-header-name", Type::Text)}};
const Schema HttpOpt{"HttpOpt",
                     {req("method", Type::Text, QStringLiteral("GET")),
                      req("path", Type::TextList, QJsonArray{QStringLiteral("/")}),
                      req("headers", Type::TextListMap,
                          QJsonObject{{QStringLiteral("Connection"), QJsonArray{QStringLiteral("keep-alive")}}})}};
const Schema Http2Opt{"Http2Opt",
                      {req("host", Type::TextList, QJsonArray{PlaceholderHost}),
                       req("path", Type::Text, QStringLiteral("/"))}};
const Schema GrpcOpt{"GrpcOpt", {req("grpc-service-name", Type::Text, QStringLiteral("example"))}};
const Schema TrojanWsOpt{"TrojanWsOpt",
                         {req("path", Type::Text, QStringLiteral("/path")),
                          req("headers", Type::TextMap, QJsonObject{{QStringLiteral("Host"), PlaceholderHost}})}};
const Schema SnellOpt{"SnellOpt", {req("mode", Type::Text, QStringLiteral("http")), req("host", Type::Text)}};
const Schema SsObfsOpt{"SsObfsOpt",
                       {req("mode", Type::Text, QStringLiteral("tls")), optional("host", Type::Text, PlaceholderHost)}};
const Schema SsWsOpt{"SsWsOpt",
                     {withDefault("mode", Type::Text, QStringLiteral("websocket"), QStringLiteral("websocket")),
                      optional("tls", Type::Bool), optional("skip-cert-verify", Type::Bool),
                      optional("host", Type::Text), optional("path", Type::Text), optional("mux", Type::Bool),
                      optional("headers", Type::TextMap)}};

const std::vector<Key> Credentials = {optional("username", Type::Text), optional("password", Type::Text)};

const Schema Socks5{"Socks5", head("socks5", 80) + Credentials
                                  + std::vector<Key>{optional("tls", Type::Bool),
                                                     withDefault("skip-cert-verify", Type::Bool, SkipFresh, SkipFresh),
                                                     withDefault("udp", Type::Bool, true, true)}};
const Schema Http{"Http", head("http", 80) + Credentials};
const Schema Https{"Https", head("http", 80) + Credentials
                                + std::vector<Key>{withDefault("tls", Type::Bool, true, true),
                                                   withDefault("skip-cert-verify", Type::Bool, SkipFresh, SkipFresh),
                                                   withDefault("udp", Type::Bool, true, true),
                                                   optional("sni", Type::Text)}};

const Schema Vmess{"Vmess", head("vmess", 443)
                                + std::vector<Key>{text("uuid"), req("alterId", Type::Int, 32),
                                                   withDefault("cipher", Type::Text, QStringLiteral("auto"),
                                                               QStringLiteral("auto")),
                                                   withDefault("udp", Type::Bool, true, true),
                                                   optional("tls", Type::Bool),
                                                   withDefault("skip-cert-verify", Type::Bool, SkipFresh, SkipFresh),
                                                   optional("servername", Type::Text),
                                                   withDefault("network", Type::Text, QStringLiteral("ws"),
                                                               QStringLiteral("ws")),
                                                   option("ws-opts", WsOpt, Absent::Stays, false)}};
const Schema VmessHttp{"VmessHttp", head("vmess", 443)
                                        + std::vector<Key>{withDefault("uuid", Type::Text, QStringLiteral("uuid"),
                                                                       QString()),
                                                           req("alterId", Type::Int, 32),
                                                           withDefault("cipher", Type::Text, QStringLiteral("auto"),
                                                                       QStringLiteral("auto")),
                                                           withDefault("udp", Type::Bool, true, true),
                                                           withDefault("network", Type::Text, QStringLiteral("http"),
                                                                       QStringLiteral("http")),
                                                           option("http-opts", HttpOpt, Absent::Stays, true)}};
const Schema VmessHttp2{"VmessHttp2", head("vmess", 443)
                                          + std::vector<Key>{req("tls", Type::Bool, true), text("uuid"),
                                                             req("alterId", Type::Int, 32),
                                                             req("cipher", Type::Text, QStringLiteral("auto")),
                                                             optional("network", Type::Text, QStringLiteral("h2")),
                                                             option("h2-opts", Http2Opt, Absent::Stays, true)}};
const Schema VmessGrpc{"VmessGrpc", head("vmess", 443)
                                        + std::vector<Key>{text("uuid"), req("alterId", Type::Int, 32),
                                                           req("cipher", Type::Text, QStringLiteral("auto")),
                                                           optional("tls", Type::Bool, true),
                                                           req("servername", Type::Text, PlaceholderHost),
                                                           withDefault("skip-cert-verify", Type::Bool, SkipFresh, SkipFresh),
                                                           optional("network", Type::Text, QStringLiteral("grpc")),
                                                           option("grpc-opts", GrpcOpt, Absent::Fails, true)}};

const Schema Trojan{"Trojan", head("trojan", 443)
                                  + std::vector<Key>{optional("password", Type::Text),
                                                     withDefault("udp", Type::Bool, true, true),
                                                     optional("sni", Type::Text), optional("alpn", Type::TextList),
                                                     withDefault("skip-cert-verify", Type::Bool, SkipFresh, SkipFresh)}};
const Schema TrojanGrpc{"TrojanGrpc", head("trojan", 443)
                                          + std::vector<Key>{text("password"),
                                                             withDefault("network", Type::Text, QStringLiteral("grpc"),
                                                                         QStringLiteral("grpc")),
                                                             withDefault("udp", Type::Bool, true, true),
                                                             optional("skip-cert-verify", Type::Bool), text("sni"),
                                                             option("grpc-opts", GrpcOpt, Absent::Fails, true)}};
const Schema TrojanWs{"TrojanWs", head("trojan", 443)
                                      + std::vector<Key>{text("password"),
                                                         withDefault("network", Type::Text, QStringLiteral("ws"),
                                                                     QStringLiteral("ws")),
                                                         withDefault("udp", Type::Bool, true, true), text("sni"),
                                                         optional("skip-cert-verify", Type::Bool),
                                                         option("ws-opts", TrojanWsOpt, Absent::Fails, true)}};

const Schema Snell{"Snell", head("snell", 44046)
                                + std::vector<Key>{text("psk"), withDefault("version", Type::Int, 2, 2),
                                                   option("obfs-opts", SnellOpt, Absent::Stays, false)}};

const QString SsCipher = QStringLiteral("chacha20-ietf-poly1305");
const Schema Ss{"Ss", head("ss", 443)
                          + std::vector<Key>{req("cipher", Type::Text, SsCipher), text("password"),
                                             optional("udp", Type::Bool, true)}};
std::vector<Key> ssPlugin(const char *plugin, const Schema &opt)
{
    const QString word = QString::fromLatin1(plugin);
    return {text("name"),
            typeWord("ss"),
            withDefault("plugin", Type::Text, word, word),
            text("server"),
            port(443),
            req("cipher", Type::Text, SsCipher),
            text("password"),
            option("plugin-opts", opt, Absent::Fails, true)};
}
const Schema SsObfs{"SsObfs", ssPlugin("obfs", SsObfsOpt)};
const Schema SsWs{"SsWs", ssPlugin("v2ray-plugin", SsWsOpt)};
const Schema Ssr{"Ssr", head("ssr", 443)
                            + std::vector<Key>{req("cipher", Type::Text, QStringLiteral("chacha20-ietf")),
                                               req("obfs", Type::Text, QStringLiteral("tls1.2_ticket_auth")),
                                               req("protocol", Type::Text, QStringLiteral("auth_sha1_v4")),
                                               optional("obfs-param", Type::Text),
                                               optional("protocol-param", Type::Text), text("password"),
                                               withDefault("udp", Type::Bool, true, true)}};

const Schema *const Kinds[] = {&Socks5, &Http,  &Https,    &Vmess, &VmessHttp, &VmessHttp2, &VmessGrpc, &Trojan,
                               &TrojanGrpc, &TrojanWs, &Snell, &Ss, &SsObfs, &SsWs, &Ssr};

} // namespace

const Schema *schemaOf(qint64 ptype)
{
    if (ptype < 0 || ptype >= qint64(std::size(Kinds)))
        return nullptr;
    return Kinds[ptype];
}

} // namespace ProxyEntry
