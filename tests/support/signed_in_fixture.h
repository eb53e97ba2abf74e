// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "toast_log.h"

#include <generated/l10n.h>

#include <QApplication>

// A screen's session on a fixture of the stand-in (ApiTest::ApiFixture, or AppTest::AppFixture for
// the real start-up): in English, the demo account signed in, the toasts recorded from then on.
template<class Base>
class SignedIn : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        S::load(S::localeForLang(QStringLiteral("en")));
        this->signIn();
        qApp->installEventFilter(&toasts);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&toasts);
        Base::TearDown();
    }

    ToastLog toasts;
};
