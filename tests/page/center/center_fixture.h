// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"
#include "signed_in_fixture.h"

#include <generated/l10n.h>

#include <QApplication>

#include <memory>

// A signed-in session against the stand-in, in English, with its toasts recorded. `page` is the
// screen under test; it goes before the session does.
template <class Page>
class CenterScreenTest : public SignedIn<ApiTest::ApiFixture>
{
protected:
    void TearDown() override
    {
        page.reset();
        SignedIn::TearDown();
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

    std::unique_ptr<Page> page;
};
