// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sys_languages.h"

#include "generated/l10n.h"
#include "util/store/settings.h"

#include <QHash>
#include <QLocale>

#include <algorithm>

namespace SysLanguages {
namespace {

std::function<QString()> &systemLanguageReader()
{
    static std::function<QString()> reader;
    return reader;
}

std::optional<TrLanguage> byCode(const QString &code)
{
    for (const TrLanguage &language : trLanguages())
        if (language.code == code)
            return language;
    return std::nullopt;
}

} // namespace

const QList<TrLanguage> &trLanguages()
{
    static const QList<TrLanguage> languages = {yue, kor, th,  pt,  el,  bul, fin, slo, cht, zh,
                                                fra, ara, de,  nl,  est, cs,  swe, vie, en,  jp,
                                                spa, ru,  it,  pl,  dan, rom, hu,  bel};
    return languages;
}

QString shownName(const TrLanguage &language)
{
    static const QHash<QString, QString> english{
        {QStringLiteral("yue"), QStringLiteral("Cantonese")},
        {QStringLiteral("kor"), QStringLiteral("Korean")},
        {QStringLiteral("th"), QStringLiteral("Thai")},
        {QStringLiteral("pt"), QStringLiteral("Portuguese")},
        {QStringLiteral("el"), QStringLiteral("Greek")},
        {QStringLiteral("bul"), QStringLiteral("Bulgarian")},
        {QStringLiteral("fin"), QStringLiteral("Finnish")},
        {QStringLiteral("slo"), QStringLiteral("Slovenian")},
        {QStringLiteral("cht"), QStringLiteral("Traditional Chinese")},
        {QStringLiteral("zh"), QStringLiteral("Chinese")},
        {QStringLiteral("fra"), QStringLiteral("French")},
        {QStringLiteral("ara"), QStringLiteral("Arabic")},
        {QStringLiteral("de"), QStringLiteral("German")},
        {QStringLiteral("nl"), QStringLiteral("Dutch")},
        {QStringLiteral("est"), QStringLiteral("Estonian")},
        {QStringLiteral("cs"), QStringLiteral("Czech")},
        {QStringLiteral("swe"), QStringLiteral("Swedish")},
        {QStringLiteral("vie"), QStringLiteral("Vietnamese")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("jp"), QStringLiteral("Japanese")},
        {QStringLiteral("spa"), QStringLiteral("Spanish")},
        {QStringLiteral("ru"), QStringLiteral("Russian")},
        {QStringLiteral("it"), QStringLiteral("Italian")},
        {QStringLiteral("pl"), QStringLiteral("Polish")},
        {QStringLiteral("dan"), QStringLiteral("Danish")},
        {QStringLiteral("rom"), QStringLiteral("Romanian")},
        {QStringLiteral("hu"), QStringLiteral("Hungarian")},
        {QStringLiteral("bel"), QStringLiteral("Belarusian")},
    };
    if (S::currentLocaleName().startsWith(QLatin1String("zh")))
        return language.name.toString();
    return english.value(language.code.toString(), language.name.toString());
}

TrLanguage byCodeOrEnglish(const QString &code)
{
    return byCode(code).value_or(en);
}

void setSystemLanguageReader(std::function<QString()> reader)
{
    systemLanguageReader() = std::move(reader);
}

QString systemLanguage()
{
    return systemLanguageReader() ? systemLanguageReader()() : languageOfLocale(QLocale::system().name(), S::currentLocaleName());
}

QString languageOfLocale(const QString &platformLocale, const QString &interfaceLocale)
{
    const QString language = platformLocale.section(QLatin1Char('_'), 0, 0);
    const bool named = language.size() >= 2 && language.size() <= 3
                       && std::all_of(language.cbegin(), language.cend(), [](QChar c) { return c >= u'a' && c <= u'z'; });
    if (named)
        return language;
    // The interface languages as the translation service writes them.
    static const QHash<QString, QString> codes = {
        {QStringLiteral("en"), en.code.toString()},  {QStringLiteral("zh"), zh.code.toString()},
        {QStringLiteral("vi"), vie.code.toString()}, {QStringLiteral("ko"), kor.code.toString()},
    };
    return codes.value(interfaceLocale.section(QLatin1Char('_'), 0, 0), en.code.toString());
}

TrLanguage chatSendLang(const QString &chatKey)
{
    const QString code = Settings::chatMeSendLang(chatKey).get(systemLanguage());
    return byCode(code).value_or(sendFallback);
}

QString languageKey(Conversation kind, const QString &id)
{
    switch (kind) {
    case Conversation::Chat:
        return Topic::chatLang(id);
    case Conversation::Im:
        return Topic::imLang(id);
    case Conversation::WaApi:
        return Topic::wslang(id);
    case Conversation::Site:
        return Topic::sitelang(id);
    }
    return QString();
}



} // namespace SysLanguages
