// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Planted faults: the sanitized build must fail both.
#include <QCoro/QCoroTask>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Held
{
    QString text = QStringLiteral("held");
};

TEST(Planted, UseAfterFree)
{
    auto *held = new Held;
    delete held;
    EXPECT_FALSE(held->text.isEmpty());
}

TEST(Planted, DoubleDestruction)
{
    alignas(Held) unsigned char room[sizeof(Held)];
    auto *held = new (room) Held;
    held->text += QStringLiteral(" on the heap");
    held->~Held();
    held->~Held();
    EXPECT_TRUE(true);
}

} // namespace
