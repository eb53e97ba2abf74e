// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "app_fixture.h"
#include "toast_log.h"

#include <QApplication>
#include <QJsonObject>
#include <QList>

// The Business API screens through the real start-up, with every toast they show recorded.
class BizApiScreens : public AppTest::AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        qApp->installEventFilter(&toasts);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&toasts);
        AppFixture::TearDown();
    }

    // A table of the stand-in's back-end.
    QList<QJsonObject> &table(const char *name) { return server.state().tables[QString::fromLatin1(name)]; }

    ToastLog toasts;
};
