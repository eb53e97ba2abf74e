// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"
#include "one_screen.h"
#include "page/adv/adv_files.h"
#include "toast_log.h"

#include <QApplication>
#include <QJsonObject>

using namespace ApiTest;
using namespace std::chrono_literals;

// The stand-in with the demo agent (1001, sub-account 1002) signed in, the toasts that showed, a
// desktop that only records what it was asked, and one screen at a time.
class AdvPages : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        // The statistics start empty: each test puts in the rows it needs.
        table("adv_chart").clear();
        qApp->installEventFilter(&toasts);
        AdvFiles::setDesktop({[this](QWidget *) -> QCoro::Task<QString> { co_return QString(picked); }, [this](const QString &p) { opened << p; },
                              [this](const QString &p) { shown << p; }});
    }
    void TearDown() override
    {
        AdvFiles::setDesktop({});
        qApp->removeEventFilter(&toasts);
        screen.reset();
        ApiFixture::TearDown();
    }

    QList<QJsonObject> &table(const char *name) { return server->state().tables[QString::fromLatin1(name)]; }
    template<typename W>
    W *show(W *widget)
    {
        return MvTest::showAlone(screen, widget);
    }
    bool toasted(const QString &text) { return MvTest::toastShown(toasts, text); }
    bool toastedPart(const QString &part)
    {
        return waitUntil([&] { return std::any_of(toasts.texts.cbegin(), toasts.texts.cend(), [&](const QString &t) { return t.contains(part); }); });
    }
    QList<const Standin::LoggedRequest *> requestsTo(const QString &path) const
    {
        QList<const Standin::LoggedRequest *> out;
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.path == apiPath(path))
                out << &r;
        return out;
    }

    ToastLog toasts;
    std::unique_ptr<QWidget> screen;
    QString picked;
    QStringList opened;
    QStringList shown;
};
