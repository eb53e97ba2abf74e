// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "../util/widget_bench_main.h"
#include "api/contact_calls.h"
#include "model/record_json_text.h"
#include "page/contact/contact_import.h"
#include "page/contact/contact_list_page.h"
#include "util/tables/xlsx_stream.h"

#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <sys/resource.h>

// Importing contacts from a workbook of 50,000 rows (read, clean, deduplicate, spread over 10
// phones and write the bodies of the bulk add calls), and the phone contact list holding 50,000
// rows (set, paint, scroll to the end). The peak memory of the process is reported as a counter.
namespace {

constexpr int ContactBenchRows = 50000;

double contactBenchPeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

QString contactBenchWorkbook(const QTemporaryDir &dir, int rows)
{
    const QString path = dir.filePath(QStringLiteral("contacts.xlsx"));
    XlsxStream book;
    book.open(path, {QStringLiteral("Name"), QStringLiteral("Phone")});
    for (int i = 0; i < rows; ++i)
        book.addRow({QStringLiteral("Contact %1").arg(i), QStringLiteral("+49 (151) %1").arg(10000000 + i)});
    book.close();
    return path;
}

void ImportWorkbook(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = contactBenchWorkbook(dir, int(state.range(0)));
    qint64 bodyBytes = 0;
    for (auto _ : state) {
        const ContactImport::Collected collected = ContactImport::readWorkbook(path, ContactImport::Kind::Phone);
        bodyBytes = 0;
        for (const QList<ContactImport::Row> &share : ContactImport::split(collected.rows, 10)) {
            QList<ContactModel> records;
            records.reserve(share.size());
            for (const ContactImport::Row &row : share)
                records << ContactImport::record(row, ContactImport::Kind::Phone, 401, 1001, 0);
            QByteArray body;
            Record::appendJsonValue(body, records);
            bodyBytes += body.size();
        }
        benchmark::DoNotOptimize(collected.rows.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["body_MiB"] = double(bodyBytes) / 1048576.0;
    state.counters["peak_MiB"] = contactBenchPeakMiB();
}
BENCHMARK(ImportWorkbook)->Arg(ContactBenchRows)->Unit(benchmark::kMillisecond);

QList<ContactModel> contactBenchRows(int count)
{
    QList<ContactModel> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        ContactModel c;
        c.id = i + 1;
        c.androidId = 401;
        c.name = QStringLiteral("Contact %1").arg(i);
        c.number = 4915110000000 + i;
        c.wsReg = i % 3 == 0;
        c.statue = i % 3;
        c.source = i % 3;
        c.createAt = 1767225600 + i;
        rows << c;
    }
    return rows;
}

void ListOfFiftyThousand(benchmark::State &state)
{
    const QList<ContactModel> rows = contactBenchRows(int(state.range(0)));
    ContactListPage page(401);
    page.resize(1280, 800);
    page.show();
    QTableView *table = page.findChild<QTableView *>();
    for (auto _ : state) {
        page.list()->state().items = rows;
        page.list()->state().total = int(rows.size());
        page.list()->state().redraw();
        page.grab();
        if (table)
            table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
        page.grab();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["peak_MiB"] = contactBenchPeakMiB();
}
BENCHMARK(ListOfFiftyThousand)->Arg(ContactBenchRows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return WidgetBench::run(argc, argv);
}
