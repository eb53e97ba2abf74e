// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "business_contact.h"
#include "model/wa_api_model.h"
#include "store_fixture.h"
#include "util/box/deferred_box.h"
#include "util/store/boxes.h"
#include "util/store/db_util.h"
#include "wait.h"

#include <gtest/gtest.h>

#include <string>

// A long-used installation's store, as the next start finds it: a table that grows with use holds
// more than the start reads, and is read from its file only when something first asks for it.
namespace MvTest {

// About 6 MiB of Business API contacts that no list names, with ids from 100000 on.
inline void fillWaContactsPastLarge()
{
    QList<QPair<qint64, WaContact>> book;
    for (int i = 0; i < 1500; ++i) {
        WaContact other;
        other.id = 100'000 + i;
        other.waId = 1;
        other.waPhoneId = 11;
        other.name = QString(4096, QLatin1Char('c')) + QString::number(i);
        other.number = 15'550'000'000 + i;
        book.append({other.id, other});
    }
    Boxes::waContacts().putAll(book);
}

// Dana stored among about 6 MiB of other contacts, as a long-used installation keeps its address
// book.
inline void storeDanaAmongMany()
{
    WaContact dana = MvTest::dana();
    dana.updateAt = 1767226000;
    Boxes::waContacts().put(61, dana);
    fillWaContactsPastLarge();
}

// Closes the store and opens it as the next start does (the key stays in the test's key store).
inline DBUtil &reopenAsNextStart()
{
    DBUtil::close();
    waitTask(DBUtil::openForFirstWindow(DBUtil::OthersOpen::WithWholeStore));
    return *waitTask(DBUtil::getInstance());
}

// Whether the box's file has started to be read.
inline bool started(Box *box)
{
    auto *deferred = dynamic_cast<DeferredBox *>(box);
    return deferred && deferred->isStarted();
}

// What a test's log says while it is alive: without a log file, records go to the standard
// error. A read that waited for a box still being read says so there.
class LogWatch
{
public:
    LogWatch() { testing::internal::CaptureStderr(); }
    ~LogWatch()
    {
        if (!m_read)
            testing::internal::GetCapturedStderr();
    }
    LogWatch(const LogWatch &) = delete;
    LogWatch &operator=(const LogWatch &) = delete;

    // Ends the watch and gives what was written.
    std::string text()
    {
        if (!m_read) {
            m_text = testing::internal::GetCapturedStderr();
            m_read = true;
        }
        return m_text;
    }
    bool readBeforeOpen() { return text().find("read before it opened") != std::string::npos; }

private:
    bool m_read = false;
    std::string m_text;
};

} // namespace MvTest
