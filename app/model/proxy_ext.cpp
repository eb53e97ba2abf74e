// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_model.h"

#include <array>

namespace ProxyExt {
namespace {

constexpr std::array<const char *, KindCount> DisplayNames = {
    "Socks5", "Http",   "Https", "Vmess",       "VmessHttp",       "VmessHttp2",    "VmessGrpc",   "Trojan",
    "TrojanGrpc", "TrojanWs", "Snell", "Shadowsocks", "ShadowsocksObfs", "ShadowsocksWs", "ShadowsocksR"};

constexpr std::array<const char *, KindCount> TypeWords = {
    "socks5", "http",   "http",  "vmess", "vmess", "vmess", "vmess", "trojan",
    "trojan", "trojan", "snell", "ss",    "ss",    "ss",    "ssr"};

QString lookUp(const std::array<const char *, KindCount> &table, qint64 ptype)
{
    if (ptype < 0 || ptype >= KindCount)
        return QStringLiteral("Unknow");
    return QString::fromLatin1(table[std::size_t(ptype)]);
}

} // namespace

QString getType(qint64 ptype)
{
    return lookUp(DisplayNames, ptype);
}

QString getTypeReal(qint64 ptype)
{
    return lookUp(TypeWords, ptype);
}

std::optional<int> getTypeRealId(const QString &word)
{
    for (int kind = 0; kind < KindCount; ++kind) {
        if (word == QLatin1String(TypeWords[std::size_t(kind)]))
            return kind;
    }
    return std::nullopt;
}

} // namespace ProxyExt
