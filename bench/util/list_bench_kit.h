// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// What the benchmarks of the long painted lists share: the program around them (offscreen
// platform, boxes in a temporary folder filled once) and the scroll through every row.

#include "util/config/tools_paths.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "widget_bench_main.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <functional>

namespace ListBench {

// Scrolls the list from the top to the bottom by `step` pixels, rendering the visible rows at
// each step, and back to the top; answers the frames drawn.
inline int scrollThrough(QAbstractScrollArea *list, int step)
{
    QWidget *viewport = list->viewport();
    QImage frame(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar *bar = list->verticalScrollBar();
    int frames = 0;
    for (int value = 0; value <= bar->maximum(); value += step) {
        bar->setValue(value);
        viewport->render(&frame);
        ++frames;
    }
    bar->setValue(0);
    return frames;
}

// The benchmark program: the application on the offscreen platform (unless another is set), open
// boxes in a temporary folder filled by `fill`, then the registered benchmarks.
inline int run(int argc, char **argv, const std::function<void()> &fill)
{
    WidgetBench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QTemporaryDir documents;
    Tools::setAppDocDir(documents.path());
    DBUtil::setKeyStore(std::make_shared<MemoryKeyStore>());
    QCoro::waitFor(DBUtil::getInstance());
    fill();
    WidgetBench::runBenchmarks(argc, argv);
    DBUtil::close();
    return 0;
}

} // namespace ListBench
