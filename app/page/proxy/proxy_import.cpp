// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_import.h"

#include "model/proxy_entry.h"
#include "model/proxy_model.h"
#include "util/text/yaml_tree.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace ProxyImport {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ProxyImport", text);
}

QString jsonText(const QString &s)
{
    return ProxyEntry::valueText(QJsonValue(s));
}

// A plain YAML scalar as the core reads it: booleans, null and numbers keep their kind; anything
// quoted stays text. A port is always a number when it reads as one.
QString scalarJson(const YamlTree::Node &node, bool isPort)
{
    const QString &text = node.scalar;
    static const QRegularExpression integer(QStringLiteral("^[-+]?[0-9]+$"));
    static const QRegularExpression real(QStringLiteral("^[-+]?([0-9]+\\.[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?$"));
    if (isPort && integer.match(text.trimmed()).hasMatch()) {
        bool ok = false;
        const qint64 n = text.trimmed().toLongLong(&ok);
        if (ok)
            return QString::number(n);
    }
    if (node.quoted)
        return jsonText(text);
    if (text == QLatin1String("true") || text == QLatin1String("True") || text == QLatin1String("TRUE"))
        return QStringLiteral("true");
    if (text == QLatin1String("false") || text == QLatin1String("False") || text == QLatin1String("FALSE"))
        return QStringLiteral("false");
    if (text.isEmpty() || text == QLatin1String("~") || text == QLatin1String("null"))
        return QStringLiteral("null");
    if (integer.match(text).hasMatch()) {
        bool ok = false;
        const qint64 n = text.toLongLong(&ok);
        if (ok)
            return QString::number(n);
    }
    if (real.match(text).hasMatch())
        return ProxyEntry::valueText(QJsonValue(text.toDouble()));
    return jsonText(text);
}

// The entry as compact JSON, keys in the order they came (header maps included).
QString nodeJson(const YamlTree::Node &node, bool isPort = false)
{
    switch (node.kind) {
    case YamlTree::Node::Kind::Map: {
        QStringList members;
        for (const auto &[key, value] : node.map)
            members << jsonText(key) + QLatin1Char(':') + nodeJson(value, key == QLatin1String("port"));
        return QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    case YamlTree::Node::Kind::List: {
        QStringList items;
        for (const YamlTree::Node &item : node.list)
            items << nodeJson(item);
        return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    case YamlTree::Node::Kind::Scalar:
        return scalarJson(node, isPort);
    case YamlTree::Node::Kind::Null:
        break;
    }
    return QStringLiteral("null");
}

// The entry's port as the core takes it: a whole number from 1 to 65535.
bool portInRange(const YamlTree::Node &entry)
{
    const YamlTree::Node *port = entry.value(QStringLiteral("port"));
    if (!port || !port->isScalar())
        return false;
    bool ok = false;
    const double value = port->scalar.trimmed().toDouble(&ok);
    return ok && value >= 1 && value <= 65535 && value == std::trunc(value);
}

Result parseConfiguration(const QString &text)
{
    Result result;
    result.configuration = true;
    const YamlTree::ListResult read = YamlTree::readList(text, QStringLiteral("proxies"));
    if (!read.error.reason.isEmpty()) {
        result.error = tr("The configuration cannot be read (line %1): %2.").arg(read.error.line).arg(read.error.reason);
        result.bound = read.error.bound;
        return result;
    }
    if (!read.hasList) {
        result.error = tr("The configuration has no list of proxies.");
        return result;
    }
    int index = 0;
    for (const YamlTree::Result &item : read.items) {
        ++index;
        if (!item.tree) {
            result.problems.append({index, item.error.reason, item.error.bound});
            continue;
        }
        const YamlTree::Node &entry = *item.tree;
        const YamlTree::Node *type = entry.value(QStringLiteral("type"));
        const YamlTree::Node *name = entry.value(QStringLiteral("name"));
        if (!entry.isMap() || !type || !type->isScalar() || !name || !name->isScalar()) {
            result.problems.append({index, tr("no name or type")});
            continue;
        }
        const std::optional<int> kind = kindOf(type->scalar, entry.text(QStringLiteral("network")),
                                               entry.text(QStringLiteral("plugin")));
        if (!kind) {
            result.problems.append({index, tr("type not supported")});
            continue;
        }
        if (!portInRange(entry)) {
            result.problems.append({index, tr("the port must be a number from 1 to 65535")});
            continue;
        }
        result.proxies.append({name->scalar, *kind, nodeJson(entry)});
    }
    return result;
}

// server:port:user:password with at most four fields, so the password may hold ":"; an IPv6
// server is written in brackets.
std::optional<QStringList> lineFields(const QString &rest)
{
    QString server;
    QString tail;
    if (rest.startsWith(QLatin1Char('['))) {
        const qsizetype close = rest.indexOf(QLatin1String("]:"));
        if (close < 0)
            return std::nullopt;
        server = rest.mid(1, close - 1);
        tail = rest.mid(close + 2);
    } else {
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return std::nullopt;
        server = rest.left(colon);
        tail = rest.mid(colon + 1);
    }
    const QStringList more = tail.split(QLatin1Char(':'));
    if (server.isEmpty() || more.size() < 3)
        return std::nullopt;
    return QStringList{server, more[0], more[1], QStringList(more.mid(2)).join(QLatin1Char(':'))};
}

Result parseLines(const QString &text)
{
    Result result;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const QStringList parts = line.split(QLatin1String("://"));
        if (parts.size() != 2) {
            result.problems.append({i + 1, tr("not of the form type://server:port:user:password")});
            continue;
        }
        const std::optional<int> kind = ProxyExt::getTypeRealId(parts[0]);
        if (!kind) {
            result.problems.append({i + 1, tr("type not supported")});
            continue;
        }
        const std::optional<QStringList> fields = lineFields(parts[1]);
        if (!fields) {
            result.problems.append({i + 1, tr("not of the form type://server:port:user:password")});
            continue;
        }
        bool portOk = false;
        const qint64 port = (*fields)[1].toLongLong(&portOk);
        if (!portOk || port < 1 || port > 65535) {
            result.problems.append({i + 1, tr("the port must be a number from 1 to 65535")});
            continue;
        }
        const QString &server = (*fields)[0];
        const QString &user = (*fields)[2];
        const QString name = user.contains(QLatin1Char('-')) ? user : server;
        // New entries check the TLS peer; the key stays in the entry.
        const QString content = QStringLiteral("{\"name\":%1,\"type\":%2,\"server\":%3,\"port\":%4,\"username\":%5,"
                                               "\"password\":%6,\"skip-cert-verify\":false,\"udp\":true}")
                                    .arg(jsonText(name), jsonText(parts[0]), jsonText(server), QString::number(port),
                                         jsonText(user), jsonText((*fields)[3]));
        result.proxies.append({name, *kind, content});
    }
    return result;
}

} // namespace

std::optional<int> kindOf(const QString &type, const QString &network, const QString &plugin)
{
    const std::optional<int> kind = ProxyExt::getTypeRealId(type);
    if (!kind)
        return kind;
    if (type == QLatin1String("vmess")) {
        if (network == QLatin1String("http"))
            return 4;
        if (network == QLatin1String("h2"))
            return 5;
        if (network == QLatin1String("grpc"))
            return 6;
    } else if (type == QLatin1String("trojan")) {
        if (network == QLatin1String("grpc"))
            return 8;
        if (network == QLatin1String("ws"))
            return 9;
    } else if (type == QLatin1String("ss")) {
        if (plugin == QLatin1String("obfs"))
            return 12;
        if (plugin == QLatin1String("v2ray-plugin"))
            return 13;
    }
    return kind;
}

Result parse(const QString &text)
{
    static const QRegularExpression topLevelProxies(QStringLiteral("^proxies\\s*:"),
                                                    QRegularExpression::MultilineOption);
    static const QRegularExpression topLevelGroups(QStringLiteral("^proxy-groups\\s*:"),
                                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch proxies = topLevelProxies.match(text);
    if (!proxies.hasMatch())
        return parseLines(text);
    // The groups and what follows them (the rules, often many thousands of lines) are not
    // imported: they are not read, so a whole configuration pasted as it is stays within the
    // reader's bounds, and nothing in them keeps the proxies out.
    const QRegularExpressionMatch groups = topLevelGroups.match(text, proxies.capturedEnd());
    return parseConfiguration(groups.hasMatch() ? text.left(groups.capturedStart()) : text);
}

int readableMegabytes()
{
    return int(YamlTree::Limits{}.maxBytes / (1024 * 1024));
}

} // namespace ProxyImport
