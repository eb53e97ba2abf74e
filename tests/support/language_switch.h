// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "shown_texts.h"
#include "wait.h"

#include <generated/l10n.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QScopeGuard>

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

// The texts of a menu's entries, in their order.
inline QStringList entryTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

} // namespace MvTest
