// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "catalogue_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace CatalogueGen {

namespace {

bool isIdentifier(const QString &key)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return pattern.match(key).hasMatch();
}

// Arguments are numbered from 1 and each stands exactly once, so every value the caller hands
// over shows up in the text.
QString checkParts(const QList<Part> &parts)
{
    QList<int> numbers;
    for (const Part &part : parts) {
        if (part.argument != 0)
            numbers.append(part.argument);
    }
    if (numbers.isEmpty())
        return QStringLiteral("a message with arguments has no argument");
    std::sort(numbers.begin(), numbers.end());
    for (int i = 0; i < numbers.size(); ++i) {
        if (numbers[i] != i + 1)
            return QStringLiteral("arguments must be numbered 1 to n, each used once");
    }
    if (numbers.size() > 3)
        return QStringLiteral("a message takes at most three arguments");
    return {};
}

std::optional<Message> readMessage(const QString &key, const QJsonValue &value, QString *error)
{
    Message message;
    message.key = key;
    if (value.isString()) {
        message.text = value.toString();
        return message;
    }
    if (!value.isArray()) {
        *error = QStringLiteral("the value must be a text or a list of texts and argument numbers");
        return std::nullopt;
    }
    message.hasArguments = true;
    const QJsonArray items = value.toArray();
    for (const QJsonValue &item : items) {
        if (item.isString()) {
            message.parts.append({item.toString(), 0});
        } else if (item.isDouble() && item.toDouble() == double(item.toInt()) && item.toInt() >= 1) {
            message.parts.append({{}, item.toInt()});
        } else {
            *error = QStringLiteral("a list item must be a text or an argument number from 1");
            return std::nullopt;
        }
    }
    *error = checkParts(message.parts);
    if (!error->isEmpty())
        return std::nullopt;
    return message;
}

} // namespace

int Message::argumentCount() const
{
    int count = 0;
    for (const Part &part : parts)
        count = std::max(count, part.argument);
    return count;
}

const Message *CatalogueFile::find(const QString &key) const
{
    const auto it = std::lower_bound(messages.cbegin(), messages.cend(), key,
                                     [](const Message &m, const QString &k) { return m.key < k; });
    return it != messages.cend() && it->key == key ? &*it : nullptr;
}

std::optional<CatalogueFile> readCatalogueFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot be read: ") + file.errorString();
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error =
            path + QStringLiteral(": not JSON at offset %1: %2").arg(parseError.offset).arg(parseError.errorString());
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    CatalogueFile catalogue;
    catalogue.locale = root.value(QStringLiteral("locale")).toString();
    if (catalogue.locale.isEmpty() || !root.value(QStringLiteral("messages")).isObject()) {
        *error = path + QStringLiteral(": needs a \"locale\" text and a \"messages\" object");
        return std::nullopt;
    }
    const QJsonObject messages = root.value(QStringLiteral("messages")).toObject();
    for (auto it = messages.begin(); it != messages.end(); ++it) {
        if (!isIdentifier(it.key())) {
            *error = path + QStringLiteral(": key \"") + it.key()
                     + QStringLiteral("\" is not made of letters, digits and underscores");
            return std::nullopt;
        }
        QString problem;
        std::optional<Message> message = readMessage(it.key(), it.value(), &problem);
        if (!message) {
            *error = path + QStringLiteral(": key ") + it.key() + QStringLiteral(": ") + problem;
            return std::nullopt;
        }
        catalogue.messages.append(*message);
    }
    std::sort(catalogue.messages.begin(), catalogue.messages.end(),
              [](const Message &a, const Message &b) { return a.key < b.key; });
    return catalogue;
}

QString checkAgainstEnglish(const CatalogueFile &english, const CatalogueFile &other)
{
    for (const Message &message : other.messages) {
        const Message *base = english.find(message.key);
        if (!base)
            return other.locale + QStringLiteral(": key ") + message.key
                   + QStringLiteral(" is not in the English catalogue");
        if (base->hasArguments != message.hasArguments || base->argumentCount() != message.argumentCount())
            return other.locale + QStringLiteral(": key ") + message.key
                   + QStringLiteral(" must take the same arguments as in English");
    }
    return {};
}

} // namespace CatalogueGen
