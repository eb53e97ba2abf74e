// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "guarded_application.h"

#include <QEvent>
#include <QObject>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A receiver whose handler throws for one kind of event and counts the others.
class Throwing : public QObject
{
public:
    int handled = 0;

    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("handler failed");
        if (e->type() == QEvent::Type(QEvent::User + 1))
            throw 42;
        ++handled;
        return true;
    }
};

TEST(GuardedApplication, AnEscapingExceptionIsSwallowedAndLaterEventsStillCome)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    Throwing receiver;
    QEvent failing(QEvent::User);
    EXPECT_FALSE(GuardedApplication::deliver(*app, &receiver, &failing));
    QEvent odd(QEvent::Type(QEvent::User + 1));
    EXPECT_FALSE(GuardedApplication::deliver(*app, &receiver, &odd));
    QEvent fine(QEvent::Type(QEvent::User + 2));
    EXPECT_TRUE(GuardedApplication::deliver(*app, &receiver, &fine));
    EXPECT_EQ(receiver.handled, 1);
}

} // namespace
