// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/theme.h"
#include "view_fixture.h"

#include <QApplication>
#include <QString>
#include <QVBoxLayout>

namespace MvTest {

// A window in a column under the application's style sheet; the sheet the application had before
// is given back after each test.
class ThemedViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        before = qApp->styleSheet();
        Theme::apply(*qApp);
        new QVBoxLayout(window.get());
    }
    void TearDown() override
    {
        qApp->setStyleSheet(before);
        ViewTest::TearDown();
    }

    QString before;
};

} // namespace MvTest
