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

// A screen's texts (everyShownText) once two looks 30 ms apart agree: its loads answered and shown.
inline QStringList settledTexts(QWidget *root)
{
    QStringList last = everyShownText(root);
    for (int round = 0; round < 100; ++round) {
        spin(std::chrono::milliseconds(30));
        QStringList now = everyShownText(root);
        if (now == last)
            return now;
        last = std::move(now);
    }
    return last;
}

// A screen of a table of screens that follow a language switch: its name and how to build one.
struct NamedScreen
{
    const char *name;
    std::function<QWidget *()> make;
};

// Opens each screen in English with a "7" typed into its first field, switches to Chinese and
// back while it is open, and expects it to show after each switch everything one opened in that
// language (and typed into alike) shows, with the typed text kept. Chinese must read otherwise
// than English: a screen of outside texts only proves nothing.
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
    for (const NamedScreen &screen : screens) {
        SCOPED_TRACE(screen.name);
        std::unique_ptr<QWidget> open = show(screen.make());
        QLineEdit *field = typeIntoFirstField(open.get());
        const QString typed = field ? field->text() : QString();
        const QStringList english = settledTexts(open.get());
        int switches = 0;
        afterEachSwitch([&] {
            std::unique_ptr<QWidget> fresh = show(screen.make());
            typeIntoFirstField(fresh.get());
            const QStringList want = settledTexts(fresh.get());
            if (++switches == 1)
                EXPECT_NE(want, english) << "the screen shows catalogue texts";
            if (!waitUntil([&] { return everyShownText(open.get()) == want; }))
                EXPECT_EQ(everyShownText(open.get()), want);
            if (field)
                EXPECT_EQ(field->text(), typed);
        });
        EXPECT_EQ(settledTexts(open.get()), english);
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
