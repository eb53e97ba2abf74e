// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/config/tools_paths.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "wait.h"

#include <memory>
#include <stdexcept>

// The store in tests. The start-up opens and closes it in the program; a test gets it from one
// call, openStore(), and gives it back with closeStore() (or through a start-up it ran).
namespace MvTest {

// Opens the store as the start-up does, in the documents folder, with the box key kept in memory;
// every box is open when it returns.
inline DBUtil &openStore(const QString &documents)
{
    Tools::setAppDocDir(documents);
    DBUtil::setKeyStore(std::make_shared<MemoryKeyStore>());
    return *waitTask(DBUtil::getInstance());
}

// The open store: the one the test opened, or the one the start-up it ran opened.
inline DBUtil &store()
{
    if (!DBUtil::isOpen())
        throw std::logic_error("the test has no open store");
    return *waitTask(DBUtil::getInstance());
}

// Closes every box and forgets the key.
inline void closeStore()
{
    DBUtil::close();
    DBUtil::setKeyStore(nullptr);
}

} // namespace MvTest
