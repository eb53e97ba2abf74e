// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sign_in_rules.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>

namespace SignInRules {

QString phoneText(const QString &typed)
{
    if (!typed.trimmed().contains(QLatin1Char(' ')))
        return typed;
    const qsizetype first = typed.indexOf(QLatin1Char(' '));
    const QString rest = typed.mid(first + 1);
    const qsizetype next = rest.indexOf(QLatin1Char(' '));
    return next < 0 ? rest : rest.left(next);
}

bool isWholeNumber(const QString &text)
{
    bool ok = false;
    text.toLongLong(&ok, 10);
    return ok;
}

qint64 phoneNumber(const QString &dialCode, const QString &phoneText)
{
    QString digits = dialCode;
    digits.remove(QLatin1Char('+'));
    bool ok = false;
    const qint64 number = (digits + phoneText).toLongLong(&ok, 10);
    return ok ? number : 0;
}

bool passwordAcceptable(const QString &password)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\S*(?=\S{6,32})(?=\S*\d)(?=\S*[A-Za-z])\S*$)"));
    return pattern.match(password).hasMatch();
}

bool newPasswordAcceptable(const QString &password)
{
    return passwordAcceptable(password)
           && std::none_of(password.cbegin(), password.cend(), [](QChar c) { return c.isSpace(); });
}

QString passwordDigest(const QString &password)
{
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString localeCountry(const QString &localeName)
{
    return localeName.section(QLatin1Char('_'), -1);
}

QString storedPhoneText(qint64 storedPhone, const QString &dialCode)
{
    QString digits = dialCode;
    digits.remove(QLatin1Char('+'));
    const QString stored = QString::number(storedPhone);
    if (storedPhone == 0 || digits.isEmpty() || !stored.startsWith(digits))
        return {};
    return stored.mid(digits.size());
}

} // namespace SignInRules
