// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/config/tools_paths.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/settings.h"
#include "util/tables/sys_languages.h"

#include <QString>
#include <gtest/gtest.h>
#include <store_fixture.h>
#include <temp_folder.h>
#include <wait.h>

#include <ostream>

inline void PrintTo(const TrLanguage &language, std::ostream *os)
{
    *os << language.code.toString().toStdString() << " " << language.name.toString().toStdString();
}

namespace MvTest {

// Open, empty boxes; the system language is the one the test sets, never the machine's.
class LanguagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvTest::openStore(documents.path());
        setSystemLanguage("en");
    }
    void TearDown() override
    {
        SysLanguages::setSystemLanguageReader(nullptr);
        MvTest::closeStore();
    }

    void setSystemLanguage(const QString &language)
    {
        SysLanguages::setSystemLanguageReader([language] { return language; });
    }

    TempFolder documents;
};

} // namespace MvTest
