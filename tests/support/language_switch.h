// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "shown_texts.h"
#include "wait.h"

#include <generated/l10n.h>

#include <QCoreApplication>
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

} // namespace MvTest
