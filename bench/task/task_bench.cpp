// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// A device queue of 10,000 tasks: loading a page of 300 into the screen and painting it, paging
// through every page, and picking the ticked rows of a page; and the settings form built from the
// demo's largest task definition. Runs on the offscreen platform.

#include "../util/widget_bench_main.h"
#include "model/task_ext.h"
#include "page/task/device_queue_page.h"
#include "page/task/task_common_config.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {

constexpr int TaskCount = 10000;

const QList<CompanyQueueTaskModel> &tasks()
{
    static const QList<CompanyQueueTaskModel> all = [] {
        QList<CompanyQueueTaskModel> out;
        for (int i = 0; i < TaskCount; ++i) {
            CompanyQueueTaskModel t;
            t.id = i + 1;
            t.status = i % 6;
            t.taskCmd = QStringLiteral("DEZE_FACEBOOK_SEND");
            t.remark = QStringLiteral("Spring greetings %1").arg(i);
            t.createAt = 1767225600 + i;
            t.nextStartAt = i % 2 ? 1767229200 + i : 0;
            out << t;
        }
        return out;
    }();
    return all;
}

DeviceQueueKind memoryKind()
{
    DeviceQueueKind kind = DeviceQueueKind::android();
    kind.list = [](qint64, qint64 page, int, qint64) -> QCoro::Task<ApiPage<CompanyQueueTaskModel>> {
        co_return ApiPage<CompanyQueueTaskModel>{true, {}, TaskCount, tasks().mid((page - 1) * 300, 300)};
    };
    return kind;
}

void LoadPage(benchmark::State &state)
{
    DeviceQueuePage page(memoryKind(), 1);
    page.resize(1400, 800);
    page.show();
    for (auto _ : state) {
        page.load();
        page.repaint();
    }
}
BENCHMARK(LoadPage)->Unit(benchmark::kMillisecond);

void PageThroughAll(benchmark::State &state)
{
    DeviceQueuePage page(memoryKind(), 1);
    page.resize(1400, 800);
    page.show();
    for (auto _ : state)
        for (int p = 1; p <= (TaskCount + 299) / 300; ++p) {
            page.list()->state().changePage(p);
            page.repaint();
        }
}
BENCHMARK(PageThroughAll)->Unit(benchmark::kMillisecond);

void TickedRows(benchmark::State &state)
{
    DeviceQueuePage page(memoryKind(), 1);
    page.load();
    for (int i = 0; i < page.list()->state().items.size(); i += 2)
        page.list()->state().items[i].selected = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(page.list()->state().getMutItem(&page));
}
BENCHMARK(TickedRows)->Unit(benchmark::kMicrosecond);

QList<TaskForm> largestDemoForm()
{
    QFile file(QStringLiteral(MV_DEMO_JSON));
    file.open(QIODevice::ReadOnly);
    QList<TaskForm> largest;
    const QJsonArray kinds = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("tables"))
                                 .toObject().value(QStringLiteral("task_kinds")).toArray();
    for (const QJsonValue &kind : kinds) {
        TaskModel model = Record::fromJson<TaskModel>(kind.toObject());
        const QList<TaskForm> items = TaskModelExt::getForm(model);
        if (items.size() > largest.size())
            largest = items;
    }
    return largest;
}

void BuildSettingsForm(benchmark::State &state)
{
    const QList<TaskForm> items = largestDemoForm();
    const QString stored = QStringLiteral(R"({"text":"Hello","country":86,"browsers":[301,302]})");
    for (auto _ : state) {
        TaskCommonConfig form(items, 1001, stored);
        form.resize(400, 1200);
        form.show();
        form.repaint();
        benchmark::DoNotOptimize(form.currentText());
    }
    state.counters["items"] = double(items.size());
}
BENCHMARK(BuildSettingsForm)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return WidgetBench::run(argc, argv);
}
