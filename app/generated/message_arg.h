// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QStringView>

#include <concepts>
#include <type_traits>

// One value handed to a message with arguments, held as the text it shows as: a whole number as
// plain decimal digits (a minus sign first when negative, no group separators, the same digits in
// every language), a text unchanged, with nothing trimmed, quoted or escaped.
// Fractions are not taken: a caller that shows one formats it first (durations show two decimals).
class MessageArg
{
public:
    MessageArg(const QString &text)
        : m_text(text)
    {
    }
    MessageArg(QStringView text)
        : m_text(text.toString())
    {
    }
    MessageArg(const char16_t *text)
        : m_text(QString::fromUtf16(text))
    {
    }
    MessageArg(const char *utf8)
        : m_text(QString::fromUtf8(utf8))
    {
    }

    template<std::integral T>
    requires(
        !std::same_as<
            T,
            bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>)
        MessageArg(T number)
    {
        if constexpr (std::is_signed_v<T>)
            m_text = QString::number(qlonglong(number));
        else
            m_text = QString::number(qulonglong(number));
    }

    const QString &text() const { return m_text; }

private:
    QString m_text;
};
