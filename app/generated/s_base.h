// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "generated/language_notifier.h"
#include "generated/message_arg.h"
#include "generated/message_locale.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <initializer_list>

// What S offers besides its one accessor per key (S itself is written by the build, in
// generated/l10n.h). Every accessor answers from the current locale of the process, never from
// where it is called: a text read after a load is in the new language.
class SBase
{
public:
    SBase() = delete;

    // Makes the locale current: registers its catalogue when its name leads to one of the
    // supported locale names and makes its canonical name current either way (a locale without
    // a catalogue shows English texts), then emits languageChanged().
    static void load(const MessageLocale &locale);

    // The locales offered to the user, in this order: en, ko_KR, ms_MY, vi_VN, zh_CN.
    static QList<MessageLocale> supportedLocales();

    // True when the language code is that of a supported locale; country and script do not count.
    static bool isSupported(const MessageLocale &locale);

    // The locale for a value of the settings key `lang`: "zh" gives zh_CN, "vi" vi_VN, "ms" ms_MY,
    // "ko" ko_KR and "en" en. Any other value (a system language such as "de" or "pt_BR") is
    // taken as a language code, with a country after its first "_" or "-" when it has one.
    static MessageLocale localeForLang(const QString &lang);

    // The text of a key held as data (menu tables). Letter case counts. An unknown key shows as
    // itself and is reported as a warning; a key with arguments shows with empty arguments.
    static QString text(QStringView key);

    // The canonical name made current by the last load; empty before the first load.
    static QString currentLocaleName();

    // Emits languageChanged() after each load.
    static LanguageNotifier *notifier();

protected:
    static QString plain(int key);
    static QString withArgs(int key, std::initializer_list<MessageArg> arguments);
};
