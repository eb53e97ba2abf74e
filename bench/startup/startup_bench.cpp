// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The start of the application library up to the window being shown, with the local boxes holding
// 100,000 chat-message-sized values (MV_BENCH_MESSAGES, 0 for an empty store): bridge, folders
// and log, database, boxes, root and first screen; beside it, in the same run, a bare frameless Qt
// window from creation to its first paint, and the ratio of the two.
#include "main/start_up.h"
#include "util/config/tools_paths.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <host.h>
#include <plugins.h>

namespace {

int messageCount()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("MV_BENCH_MESSAGES", &ok);
    return ok ? n : 100'000;
}

// A frameless window that notes its first paint.
class BareWindow : public QWidget
{
public:
    BareWindow() : QWidget(nullptr, Qt::FramelessWindowHint) { resize(750, 436); }
    bool painted = false;

protected:
    void paintEvent(QPaintEvent *) override { painted = true; }
};

double bareWindowSeconds()
{
    QElapsedTimer clock;
    clock.start();
    BareWindow window;
    window.show();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (window.painted)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    return double(clock.nsecsElapsed()) / 1e9;
}

class Folders : public Mv::Platform::StandardFolders
{
public:
    explicit Folders(QString path) : m_path(std::move(path)) {}
    QString documentsFolder() const override { return m_path; }

private:
    QString m_path;
};

class Package : public Mv::Platform::PackageInfo
{
public:
    Mv::Platform::PackageData package() const override { return {QStringLiteral("Morvane"), QStringLiteral("1.0.0"), QStringLiteral("1")}; }
};

// A window that is ready at once and records when it is shown.
class Window : public Mv::Platform::WindowManager
{
public:
    bool shown = false;
    QRect bounds() const override { return {0, 0, 750, 436}; }
    void setSize(const QSize &) override {}
    void setMinimumSize(const QSize &) override {}
    void setResizable(bool) override {}
    bool isResizable() const override { return true; }
    void center() override {}
    void show() override { shown = true; }
    void focus() override {}
    bool isVisible() const override { return shown; }
    void setAlwaysOnTop(bool) override {}
    bool isAlwaysOnTop() const override { return false; }
    void setTitleBarHidden(bool) override {}
    void minimize() override {}
    void toggleMaximized() override {}
    void close() override {}
    bool isReady() const override { return true; }
};

QVariantMap message(int i)
{
    return {{QStringLiteral("id"), 1'000'000 + i},
            {QStringLiteral("device_id"), 17},
            {QStringLiteral("chat_key"), QStringLiteral("17:8613800%1@s.whatsapp.net").arg(i % 5000, 4, 10, QLatin1Char('0'))},
            {QStringLiteral("body"), QStringLiteral("Hello, thanks for your order #%1. It ships tomorrow; reply here with any question.").arg(i)},
            {QStringLiteral("time"), 1'760'000'000 + i},
            {QStringLiteral("outgoing"), i % 3 == 0}};
}

void fill(const QString &documents)
{
    Tools::setAppDocDir(documents);
    QEventLoop loop;
    bool done = false;
    auto task = [&]() -> QCoro::Task<> {
        DBUtil *db = co_await DBUtil::getInstance();
        QList<QPair<QString, QVariant>> entries;
        for (int i = 0; i < messageCount(); ++i) {
            entries.append({QString::number(1'000'000 + i), message(i)});
            if (entries.size() == 10'000) {
                db->message->putAll(entries);
                entries.clear();
            }
        }
        if (!entries.isEmpty())
            db->message->putAll(entries);
        done = true;
        loop.quit();
    }();
    // The opening may finish before the loop runs.
    if (!done)
        loop.exec();
    DBUtil::close();
}

void BM_StartToWindowShown(benchmark::State &state)
{
    QTemporaryDir documents;
    DBUtil::setKeyStore(std::make_shared<MemoryKeyStore>());
    fill(documents.path());

    double bare = 0;
    double app = 0;
    for (auto _ : state) {
        bare = bareWindowSeconds();
        Mv::Platform::PluginRegistry registry;
        registry.add(QString::fromLatin1(Mv::Platform::StandardFolders::Key), new Folders(documents.path()));
        registry.add(QString::fromLatin1(Mv::Platform::PackageInfo::Key), new Package);
        auto *window = new Window;
        registry.add(QString::fromLatin1(Mv::Platform::WindowManager::Key), window);
        QWidget view;
        MvHost host{MV_HOST_ABI, &view, &registry};

        QElapsedTimer clock;
        clock.start();
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (window->shown && view.findChild<QWidget *>())
                loop.quit();
        });
        poll.start(1);
        startUp(&host);
        loop.exec();
        app = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(app);
    }
    state.counters["messages"] = messageCount();
    state.counters["app_ms"] = app * 1e3;
    state.counters["bare_ms"] = bare * 1e3;
    state.counters["ratio"] = app / bare;
}
// The bridge is loaded once per process, so the start is measured once.
BENCHMARK(BM_StartToWindowShown)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
