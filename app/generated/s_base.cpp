// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/s_base.h"

#include "generated/compiled_catalogue.h"
#include "generated/message_registry.h"

#include <QLoggingCategory>

#include <algorithm>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(lcMessages, "mv.messages")

} // namespace

void SBase::load(const MessageLocale &locale)
{
    Messages::MessageRegistry::instance().load(locale.name());
    Q_EMIT notifier()->languageChanged();
}

QList<MessageLocale> SBase::supportedLocales()
{
    return {
        {QStringLiteral("en"), {}, std::nullopt},         {QStringLiteral("ko"), {}, QStringLiteral("KR")},
        {QStringLiteral("ms"), {}, QStringLiteral("MY")}, {QStringLiteral("vi"), {}, QStringLiteral("VN")},
        {QStringLiteral("zh"), {}, QStringLiteral("CN")},
    };
}

bool SBase::isSupported(const MessageLocale &locale)
{
    const QList<MessageLocale> supported = supportedLocales();
    return std::any_of(supported.cbegin(), supported.cend(),
                       [&](const MessageLocale &s) { return s.languageCode == locale.languageCode; });
}

MessageLocale SBase::localeForLang(const QString &lang)
{
    // The settings value is a bare language code; each names the one supported locale of it.
    for (const MessageLocale &locale : supportedLocales()) {
        if (locale.languageCode == lang)
            return locale;
    }
    const auto separator = std::find_if(lang.cbegin(), lang.cend(),
                                        [](QChar c) { return c == QLatin1Char('_') || c == QLatin1Char('-'); });
    if (separator == lang.cend())
        return {lang, {}, std::nullopt};
    const qsizetype at = separator - lang.cbegin();
    return {lang.left(at), {}, lang.mid(at + 1)};
}

QString SBase::text(QStringView key)
{
    const int index = Messages::keyIndex(key);
    if (index < 0) {
        qCWarning(lcMessages) << "no message key" << key;
        return key.toString();
    }
    return plain(index);
}

QString SBase::currentLocaleName()
{
    return Messages::MessageRegistry::instance().currentLocaleName().value_or(QString());
}

LanguageNotifier *SBase::notifier()
{
    return LanguageNotifier::instance();
}

QString SBase::plain(int key)
{
    return Messages::MessageRegistry::instance().message(key, {});
}

QString SBase::withArgs(int key, std::initializer_list<MessageArg> arguments)
{
    std::vector<QString> texts;
    texts.reserve(arguments.size());
    for (const MessageArg &argument : arguments)
        texts.push_back(argument.text());
    return Messages::MessageRegistry::instance().message(key, texts);
}
