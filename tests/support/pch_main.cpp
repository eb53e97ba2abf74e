// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// Carries the tests' shared precompiled header; it runs no test and is not run.
#include <gtest/gtest.h>

TEST(PrecompiledHeader, Builds)
{
}
