// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "secret_mask.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrlQuery>

namespace SecretMask {
namespace {

QSet<QString> &secrets()
{
    static QSet<QString> values;
    return values;
}

bool looksLikeCredential(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("token|passw|pwd|secret|signature|credential|authori|apikey|api_key|^key$|access_?key"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

} // namespace

void addSecret(const QString &value)
{
    // Very short values would mask ordinary words.
    if (value.size() >= 6)
        secrets().insert(value);
}

void removeSecret(const QString &value)
{
    secrets().remove(value);
}

QString apply(const QString &text)
{
    QString out = text;
    for (const QString &secret : std::as_const(secrets()))
        out.replace(secret, QLatin1String(Mask));
    return out;
}

QString url(const QUrl &address)
{
    QUrl masked = address;
    masked.setPassword({});
    QString path = masked.path();
    static const QRegularExpression merchant(QStringLiteral("(/chat/merchant/)[^/]+"));
    static const QRegularExpression manager(QStringLiteral("(/manager/[^/]+/)[^/]+(/[^/]+/ws/client)"));
    path.replace(merchant, QStringLiteral("\\1") + QLatin1String(Mask));
    path.replace(manager, QStringLiteral("\\1") + QLatin1String(Mask) + QStringLiteral("\\2"));
    masked.setPath(path);
    if (masked.hasQuery()) {
        QUrlQuery query(masked);
        auto items = query.queryItems();
        for (auto &item : items)
            if (looksLikeCredential(item.first))
                item.second = QLatin1String(Mask);
        query.setQueryItems(items);
        masked.setQuery(query);
    }
    return apply(masked.toString());
}

QString url(const QString &address)
{
    return url(QUrl(address));
}

} // namespace SecretMask
