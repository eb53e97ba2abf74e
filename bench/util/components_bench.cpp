// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The component installer's file work on a 200 MB archive: the streamed MD5 of the archive and
// unpacking it entry by entry into a fresh folder. Reported as bytes per second of the archive.

#include "util/helpers/components_archive.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <stdexcept>

namespace {

constexpr qint64 ArchiveBytes = 200LL * 1024 * 1024;
constexpr int Files = 8;

// Half random, half repeated text: compresses a little, as executables do.
QByteArray block(QRandomGenerator &random, qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 8);
    for (qint64 i = size / 2; i < size; ++i)
        bytes[i] = "component payload "[i % 18];
    return bytes;
}

struct Archive
{
    QTemporaryDir folder;
    QString file;
    qint64 size = 0;

    Archive()
    {
        file = QDir(folder.path()).filePath(QStringLiteral("big.zip"));
        QuaZip zip(file);
        if (!zip.open(QuaZip::mdCreate))
            throw std::runtime_error("cannot create the archive");
        QRandomGenerator random(42);
        for (int i = 0; i < Files; ++i) {
            QuaZipFile out(&zip);
            if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("bin/part%1").arg(i)), nullptr, 0, 8, 1))
                throw std::runtime_error("cannot add an entry");
            for (int j = 0; j < 8; ++j)
                out.write(block(random, ArchiveBytes / Files / 8 * 2)); // about 2:1 compression
            out.close();
        }
        zip.close();
        size = QFileInfo(file).size();
    }
};

Archive &archive()
{
    static Archive a;
    return a;
}

void StreamingMd5(benchmark::State &state)
{
    Archive &a = archive();
    for (auto _ : state)
        benchmark::DoNotOptimize(Components::fileMd5(a.file));
    state.SetBytesProcessed(state.iterations() * a.size);
    state.counters["archive_MB"] = double(a.size) / (1024 * 1024);
}

void Unpack(benchmark::State &state)
{
    Archive &a = archive();
    for (auto _ : state) {
        QTemporaryDir target;
        const QString folder = QDir(target.path()).filePath(QStringLiteral("component"));
        const Components::UnpackResult result = Components::unpack(a.file, folder, folder + QStringLiteral("/bin/part0"));
        if (!result.ok)
            state.SkipWithError(qPrintable(result.error));
    }
    state.SetBytesProcessed(state.iterations() * a.size);
    state.counters["archive_MB"] = double(a.size) / (1024 * 1024);
}

} // namespace

BENCHMARK(StreamingMd5)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Unpack)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();
