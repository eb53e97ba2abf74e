// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace MvTest {

// The tests play sounds on machines without a sound server, where GStreamer's automatic output
// tries every output it knows, JACK among them (directly or through OpenAL). A JACK client takes a
// lock in shared memory (/dev/shm/jack_db-*); a test program that ends while one of its threads
// holds it leaves it held, and every later player on the machine then waits for it for ever. So the
// tests' players, and the programs the tests start, never try JACK. Set before the media framework
// loads; a value given from outside is kept.
inline void keepSoundAwayFromJack()
{
    if (qEnvironmentVariableIsEmpty("GST_PLUGIN_FEATURE_RANK"))
        qputenv("GST_PLUGIN_FEATURE_RANK",
                QByteArrayLiteral("jackaudiosink:NONE,jackaudiosrc:NONE,openalsink:NONE,openalsrc:NONE"));
}

} // namespace MvTest
