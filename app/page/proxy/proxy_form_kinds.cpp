// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_form_kinds.h"

#include <QJsonArray>
#include <QJsonObject>

#include <iterator>

namespace ProxyForm {
namespace {

const QString PlaceholderHost = QStringLiteral("www.example.com");
const QJsonValue Absent{QJsonValue::Undefined};

Field text(const char *label, const char *key, const char *option = nullptr)
{
    return {label, Control::Text, key, option};
}
Field optionalText(const char *label, const char *key)
{
    return {.label = label, .control = Control::Text, .key = key, .emptyIsAbsent = true};
}
Field secret(const char *label, const char *key, bool emptyIsAbsent = false)
{
    return {.label = label, .control = Control::Text, .key = key, .masked = true, .emptyIsAbsent = emptyIsAbsent};
}
Field integer(const char *label, const char *key, qint64 fallback, const char *option = nullptr,
              QJsonValue shown = Absent)
{
    return {label, Control::Integer, key, option, std::move(shown), fallback};
}
Field json(const char *label, const char *key, const char *option, QJsonValue shown, QJsonValue fallback)
{
    return {label, Control::Json, key, option, std::move(shown), std::move(fallback)};
}
Field choice(const char *label, const char *key, QStringList words, const QString &fallback,
             const char *option = nullptr, QJsonValue shown = Absent)
{
    return {label, Control::Choice, key, option, std::move(shown), fallback, std::move(words)};
}
Field toggle(const char *label, const char *key, bool shown = false, const char *option = nullptr)
{
    return {label, Control::Switch, key, option, shown};
}
Field fixed(const char *label, const char *key, const char *option = nullptr)
{
    return {label, Control::ReadOnly, key, option};
}

std::vector<Field> operator+(std::vector<Field> a, const std::vector<Field> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Field> Address = {text("Name", "name"), text("Server", "server"), integer("Port", "port", 80)};
const std::vector<Field> Credentials = {optionalText("Username", "username"), secret("Password", "password", true)};

const QStringList VmessCiphers = {"auto", "aes-128-gcm", "chacha20-poly1305", "none"};
// The uuid is the account's secret: masked like a password.
const std::vector<Field> VmessHead =
    Address + std::vector<Field>{secret("UUID", "uuid"), integer("alterId", "alterId", 32),
                                 choice("cipher", "cipher", VmessCiphers, QStringLiteral("auto"))};

const QStringList SsCiphers = {"aes-128-gcm",   "aes-192-gcm",   "aes-256-gcm",   "chacha20-ietf-poly1305",
                               "xchacha20-ietf-poly1305", "aes-128-cfb", "aes-192-cfb", "aes-256-cfb",
                               "rc4-md5",       "chacha20-ietf", "xchacha20",     "aes-128-ctr",
                               "aes-192-ctr"};
const std::vector<Field> SsHead =
    Address + std::vector<Field>{choice("cipher", "cipher", SsCiphers, QStringLiteral("chacha20-ietf-poly1305")),
                                 secret("Password", "password")};

const std::vector<Field> Kinds[] = {
    // 0 Socks5
    Address + Credentials
        + std::vector<Field>{toggle("TLS", "tls"), toggle("skip-cert-verify", "skip-cert-verify"), toggle("udp", "udp")},
    // 1 Http
    Address + Credentials,
    // 2 Https
    Address + Credentials
        + std::vector<Field>{toggle("TLS", "tls"), toggle("skip-cert-verify", "skip-cert-verify"),
                             toggle("udp", "udp"), optionalText("SNI", "sni")},
    // 3 Vmess over a websocket
    VmessHead
        + std::vector<Field>{toggle("UDP", "udp"),
                             toggle("skip-cert-verify", "skip-cert-verify"),
                             text("Servername", "servername"),
                             text("Network", "network"),
                             text("Path", "path", "ws-opts"),
                             json("headers", "headers", "ws-opts", QJsonObject{}, QJsonObject{}),
                             integer("max-early-data", "max-early-data", 2048, "ws-opts", 2048),
                             text("early-data-header-name", "early-data-header-name", "ws-opts")},
    // 4 VmessHttp
    VmessHead
        + std::vector<Field>{toggle("UDP", "udp"), fixed("Network", "network"),
                             {"Method", Control::Text, "method", "http-opts", QStringLiteral("GET")},
                             json("Path", "path", "http-opts", QJsonArray{}, QJsonArray{}),
                             json("headers", "headers", "http-opts", QJsonObject{},
                                  QJsonObject{{QStringLiteral("Connection"), QJsonArray{QStringLiteral("keep-alive")}}})},
    // 5 VmessHttp2
    VmessHead
        + std::vector<Field>{toggle("TLS", "tls"), fixed("Network", "network"),
                             json("Host", "host", "h2-opts", QJsonArray{PlaceholderHost}, QJsonArray{PlaceholderHost}),
                             {"Path", Control::Text, "path", "h2-opts", QStringLiteral("/")}},
    // 6 VmessGrpc
    VmessHead
        + std::vector<Field>{toggle("TLS", "tls", true), toggle("SkipCertVerify", "skip-cert-verify"),
                             text("Servername", "servername"), fixed("Network", "network"),
                             text("Path", "grpc-service-name", "grpc-opts")},
    // 7 Trojan
    Address
        + std::vector<Field>{secret("Password", "password", true), toggle("UDP", "udp"), optionalText("SNI", "sni"),
                             json("ALPN", "alpn", nullptr, QJsonArray{QStringLiteral("h2"), QStringLiteral("http/1.1")},
                                  QJsonArray{}),
                             toggle("skip-cert-verify", "skip-cert-verify")},
    // 8 TrojanGrpc
    Address
        + std::vector<Field>{secret("Password", "password"), toggle("UDP", "udp"), text("SNI", "sni"),
                             fixed("Network", "network"), toggle("skip-cert-verify", "skip-cert-verify"),
                             text("GrpcServiceName", "grpc-service-name", "grpc-opts")},
    // 9 TrojanWs
    Address
        + std::vector<Field>{secret("Password", "password"), toggle("UDP", "udp"), text("SNI", "sni"),
                             fixed("Network", "network"), toggle("skip-cert-verify", "skip-cert-verify"),
                             text("Path", "path", "ws-opts"),
                             json("Headers", "headers", "ws-opts", QJsonObject{}, QJsonObject{})},
    // 10 Snell
    Address
        + std::vector<Field>{secret("Psk", "psk"), integer("Version", "version", 2),
                             choice("mode", "mode", {"http", "tls"}, QStringLiteral("http"), "obfs-opts",
                                    QStringLiteral("http")),
                             text("Host", "host", "obfs-opts")},
    // 11 Shadowsocks
    SsHead + std::vector<Field>{toggle("udp", "udp")},
    // 12 ShadowsocksObfs
    SsHead
        + std::vector<Field>{fixed("Plugin", "plugin"), text("Host", "host", "plugin-opts"),
                             choice("mode", "mode", {"http", "tls"}, QStringLiteral("http"), "plugin-opts")},
    // 13 ShadowsocksWs; an absent skip-cert-verify checks the peer, and shows so
    SsHead
        + std::vector<Field>{fixed("Plugin", "plugin"), fixed("Mode", "mode", "plugin-opts"),
                             toggle("tls", "tls", true, "plugin-opts"),
                             toggle("SkipCertVerify", "skip-cert-verify", false, "plugin-opts"),
                             toggle("Mux", "mux", true, "plugin-opts"), text("Host", "host", "plugin-opts"),
                             text("Path", "path", "plugin-opts"),
                             json("Headers", "headers", "plugin-opts", QJsonObject{}, Absent)},
    // 14 ShadowsocksR
    Address
        + std::vector<Field>{
            choice("cipher", "cipher",
                   {"aes-128-cfb", "aes-192-cfb", "aes-256-cfb", "rc4-md5", "chacha20-ietf", "xchacha20"},
                   QStringLiteral("chacha20-ietf")),
            choice("obfs", "obfs",
                   {"plain", "http_simple", "http_post", "random_head", "tls1.2_ticket_auth", "tls1.2_ticket_fastauth"},
                   QStringLiteral("tls1.2_ticket_auth")),
            choice("protocol", "protocol",
                   {"origin", "auth_sha1_v4", "auth_aes128_md5", "auth_aes128_sha1", "auth_chain_a", "auth_chain_b"},
                   QStringLiteral("auth_sha1_v4")),
            secret("Password", "password"), text("ObfsParam", "obfs-param"), text("ProtocolParam", "protocol-param"),
            toggle("udp", "udp")},
};

} // namespace

const std::vector<Field> &fieldsOf(qint64 ptype)
{
    static const std::vector<Field> none;
    if (ptype < 0 || ptype >= qint64(std::size(Kinds)))
        return none;
    return Kinds[ptype];
}

} // namespace ProxyForm
