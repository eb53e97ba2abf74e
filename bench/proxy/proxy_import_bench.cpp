// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page/proxy/proxy_import.h"

#include <benchmark/benchmark.h>

// Reading pasted text into proxies to add: 10,000 lines, and a core configuration of 5,000
// entries in both the one-line and the block style.
namespace {

QString lines(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("socks5://10.0.%1.%2:%3:user-%4:pass:word\n").arg(i / 250).arg(i % 250).arg(1024 + i).arg(i);
    return text;
}

QString configuration(int count)
{
    QString text = QStringLiteral("port: 7890\nproxies:\n");
    for (int i = 0; i < count; i += 2) {
        text += QStringLiteral("  - {name: \"vm %1\", type: vmess, server: h%1.example, port: 443, uuid: u%1, alterId: 0, "
                               "cipher: auto, network: ws, ws-opts: {path: /p, headers: {Host: h.example}}}\n")
                    .arg(i);
        text += QStringLiteral("  - name: ss %1\n    type: ss\n    server: s%1.example\n    port: 8388\n"
                               "    cipher: aes-128-gcm\n    password: \"pw%1\"\n    udp: true\n")
                    .arg(i + 1);
    }
    text += QStringLiteral("proxy-groups:\n  - {name: auto, type: url-test, proxies: [\"vm 0\"]}\n");
    return text;
}

void BM_ImportLines(benchmark::State &state)
{
    const QString text = lines(int(state.range(0)));
    for (auto _ : state) {
        const ProxyImport::Result r = ProxyImport::parse(text);
        benchmark::DoNotOptimize(r.proxies.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportLines)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ImportConfiguration(benchmark::State &state)
{
    const QString text = configuration(int(state.range(0)));
    for (auto _ : state) {
        const ProxyImport::Result r = ProxyImport::parse(text);
        benchmark::DoNotOptimize(r.proxies.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportConfiguration)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
