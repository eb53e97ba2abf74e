// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "shown_texts.h"
#include "wait.h"

#include <generated/l10n.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>

namespace MvTest {

// Opens each screen in English, switches to Chinese and back while it is open, and expects it to
// show, after each switch, the texts of one opened in that language. Ends in English.
inline void expectEachFollowsALanguageSwitch(std::span<const std::function<QWidget *()>> screens)
{
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    for (const auto &make : screens) {
        S::load(S::localeForLang(QStringLiteral("en")));
        std::unique_ptr<QWidget> open(make());
        open->resize(1400, 800);
        open->show();
        SCOPED_TRACE(open->objectName().toStdString());
        for (const char *lang : {"zh", "en"}) {
            SCOPED_TRACE(lang);
            S::load(S::localeForLang(QString::fromLatin1(lang)));
            QCoreApplication::processEvents();
            std::unique_ptr<QWidget> fresh(make());
            fresh->resize(1400, 800);
            fresh->show();
            if (!waitUntil([&] { return shownTexts(open.get()) == shownTexts(fresh.get()); }))
                EXPECT_EQ(shownTexts(open.get()), shownTexts(fresh.get()));
        }
    }
}

// Switches to Chinese and back to English while what the test holds stays open, and runs `check`
// after each switch, under the language's name. Ends in English, also when a check fails.
inline void afterEachSwitch(const std::function<void()> &check)
{
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    for (const char *lang : {"zh", "en"}) {
        SCOPED_TRACE(lang);
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        QCoreApplication::processEvents();
        check();
    }
}

// Switches to Chinese and back while the widget (a calendar) stays open, and expects it to take the
// interface language's locale at each switch, so the month and day names the toolkit writes follow.
inline void expectLocaleFollowsASwitch(const QWidget *widget)
{
    QList<QLocale::Language> seen;
    afterEachSwitch([&] { seen << widget->locale().language(); });
    EXPECT_EQ(seen, (QList<QLocale::Language>{QLocale::Chinese, QLocale::English}));
}

// A screen of a table of screens that follow a language switch: its name and how to build one.
struct NamedScreen
{
    const char *name;
    std::function<QWidget *()> make;
};

// Opens each screen in English with a "7" typed into its first field, switches to Chinese and
// back while it is open, and expects it to come to show after each switch everything one opened
// in that language (and typed into alike) shows, with the typed text kept. Both screens are looked
// at again until they agree, so loads that answer late (or a list's delayed first load) decide
// nothing. Chinese must read otherwise than English: a screen of outside texts only proves nothing.
inline void expectEachFollowsASwitchAndKeepsTyping(std::span<const NamedScreen> screens)
{
    const auto show = [](QWidget *w) {
        w->resize(1200, 800);
        w->show();
        return std::unique_ptr<QWidget>(w);
    };
    const auto typeIntoFirstField = [](QWidget *root) -> QLineEdit * {
        for (QLineEdit *edit : root->findChildren<QLineEdit *>())
            if (edit->isVisibleTo(root) && !edit->isReadOnly()) {
                QTest::keyClicks(edit, QStringLiteral("7"));
                return edit;
            }
        return nullptr;
    };
    // The open screen comes to show what a fresh one of the language of the moment shows.
    const auto expectAsFresh = [&](QWidget *open, const NamedScreen &screen) {
        std::unique_ptr<QWidget> fresh = show(screen.make());
        typeIntoFirstField(fresh.get());
        if (!waitUntil([&] { return everyShownText(open) == everyShownText(fresh.get()); }))
            EXPECT_EQ(everyShownText(open), everyShownText(fresh.get()));
        return everyShownText(open);
    };
    for (const NamedScreen &screen : screens) {
        SCOPED_TRACE(screen.name);
        std::unique_ptr<QWidget> open = show(screen.make());
        QLineEdit *field = typeIntoFirstField(open.get());
        const QString typed = field ? field->text() : QString();
        const QStringList english = expectAsFresh(open.get(), screen);
        int switches = 0;
        afterEachSwitch([&] {
            const QStringList shown = expectAsFresh(open.get(), screen);
            if (++switches == 1)
                EXPECT_NE(shown, english) << "the screen shows catalogue texts";
            if (field)
                EXPECT_EQ(field->text(), typed);
        });
        expectAsFresh(open.get(), screen); // English again
    }
}

// The texts of a menu's entries, in their order.
inline QStringList entryTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

} // namespace MvTest
