// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"
#include "toast_log.h"

#include <generated/l10n.h>

#include <QApplication>

#include <memory>

// A signed-in session against the stand-in, in English, with its toasts recorded. `page` is the
// screen under test; it goes before the session does.
template <class Page>
class CenterScreenTest : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        S::load(S::localeForLang(QStringLiteral("en")));
        signIn();
        qApp->installEventFilter(&toasts);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&toasts);
        page.reset();
        ApiFixture::TearDown();
    }

    // The bodies posted to `path`, oldest first.
    QList<QByteArray> posts(const QString &path) const
    {
        QList<QByteArray> out;
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.method == QLatin1String("POST") && r.path == apiPath(path))
                out << r.body;
        return out;
    }

    ToastLog toasts;
    std::unique_ptr<Page> page;
};
