// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sys_languages.h"

#include "util/store/settings.h"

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
    return systemLanguageReader() ? systemLanguageReader()() : Settings::systemLanguage();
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
