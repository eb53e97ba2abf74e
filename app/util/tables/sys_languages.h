// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/topic.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

// One target language of the machine translation: the code the translation service knows (stored
// in the settings and sent as the target) and the name shown to the operator.
struct TrLanguage
{
    QStringView code;
    QStringView name;

    friend bool operator==(const TrLanguage &a, const TrLanguage &b)
    {
        return a.code == b.code && a.name == b.name;
    }
};

// The languages offered for translating chats, and the per-conversation choice of one of them.
namespace SysLanguages {

// The service's own codes: many are not ISO 639 codes (jp, kor, spa, ...). Stored and sent as they are.
inline constexpr TrLanguage yue{u"yue", u"粤语"};
inline constexpr TrLanguage kor{u"kor", u"韩语"};
inline constexpr TrLanguage th{u"th", u"泰语"};
inline constexpr TrLanguage pt{u"pt", u"葡萄牙语"};
inline constexpr TrLanguage el{u"el", u"希腊语"};
inline constexpr TrLanguage bul{u"bul", u"保加利亚语"};
inline constexpr TrLanguage fin{u"fin", u"芬兰语"};
inline constexpr TrLanguage slo{u"slo", u"斯洛文尼亚语"};
inline constexpr TrLanguage cht{u"cht", u"繁体中文"};
inline constexpr TrLanguage zh{u"zh", u"中文"};
inline constexpr TrLanguage fra{u"fra", u"法语"};
inline constexpr TrLanguage ara{u"ara", u"阿拉伯语"};
inline constexpr TrLanguage de{u"de", u"德语"};
inline constexpr TrLanguage nl{u"nl", u"荷兰语"};
inline constexpr TrLanguage est{u"est", u"爱沙尼亚语"};
inline constexpr TrLanguage cs{u"cs", u"捷克语"};
inline constexpr TrLanguage swe{u"swe", u"瑞典语"};
inline constexpr TrLanguage vie{u"vie", u"越南语"};
inline constexpr TrLanguage en{u"en", u"英语"};
inline constexpr TrLanguage jp{u"jp", u"日语"};
inline constexpr TrLanguage spa{u"spa", u"西班牙语"};
inline constexpr TrLanguage ru{u"ru", u"俄语"};
inline constexpr TrLanguage it{u"it", u"意大利语"};
inline constexpr TrLanguage pl{u"pl", u"波兰语"};
inline constexpr TrLanguage dan{u"dan", u"丹麦语"};
inline constexpr TrLanguage rom{u"rom", u"罗马尼亚语"};
inline constexpr TrLanguage hu{u"hu", u"匈牙利语"};
inline constexpr TrLanguage bel{u"bel", u"白俄罗斯语"};

// The 28 languages in the order the pickers show them.
const QList<TrLanguage> &trLanguages();

// The name the operator reads: the table's own name under a Chinese interface, the language's
// English name under any other.
QString shownName(const TrLanguage &language);

// The first entry with that code, or the table's English entry when none has it.
TrLanguage byCodeOrEnglish(const QString &code);

// What chatSendLang gives for a code outside the table.
inline constexpr TrLanguage sendFallback{u"en", u"English"};

// Every conversation's default until the operator picks: the system locale's language part ("en"
// of "en_US"); on a machine whose locale names no language (C, POSIX) the interface language's
// code in the table. Read on every call; an empty reader restores the locale.
void setSystemLanguageReader(std::function<QString()> reader);
QString systemLanguage();
// The rule of systemLanguage for a platform locale name ("de_DE", "C") and the interface's locale
// name ("zh_CN", "vi_VN"): the interfaces without a table entry of their own (Malay) give English.
QString languageOfLocale(const QString &platformLocale, const QString &interfaceLocale);

// The language a chat's outgoing messages are translated into (key chat key + ":lang_send";
// direct-message inboxes pass "im:" + user id). A code outside the table gives English under its
// English name, not the table's entry.
TrLanguage chatSendLang(const QString &chatKey);

// The conversations a picker serves; each has its own settings key and translation request.
enum class Conversation { Chat, Im, WaApi, Site };

// The settings key holding a conversation's target language.
QString languageKey(Conversation kind, const QString &id);

} // namespace SysLanguages
