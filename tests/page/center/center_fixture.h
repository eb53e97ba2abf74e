// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"
#include "kit/list/sys_table_model.h"
#include "signed_in_fixture.h"

#include <generated/l10n.h>

#include <QApplication>

#include <memory>
#include <utility>

// A table's headings with their fixed widths, 0 for a column that shares the free width.
inline QList<std::pair<QString, int>> headingsAndWidths(const SysTableModel *model)
{
    QList<std::pair<QString, int>> out;
    for (const SysColumn &column : model->columns())
        out.append({column.heading(), column.fixedWidth.value_or(0)});
    return out;
}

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
