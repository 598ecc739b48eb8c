// Reading settings files at the limits: 16 MiB of bare line ends, the worst
// shape for memory (every byte a line of its own), which is refused; and the
// largest file that is read, as many lines as allowed filling 16 MiB. Each
// reports the time of one read and the process's peak resident memory
// afterwards (run each alone, with --benchmark_filter, for its own peak).
//   build/bench/app/bench_settings_file
#include "platform/LineStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

void load(benchmark::State& state, const QByteArray& bytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("obpref.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
    bool refused = false;
    for (auto _ : state) {
        platform::LineStore store;
        try {
            store.LoadFromFile(path);
        } catch (const platform::LineStoreError&) {
            refused = true;
        }
        benchmark::DoNotOptimize(store.Count());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["refused"] = refused ? 1 : 0;
}

void LoadLineEndsAtTheSizeLimit(benchmark::State& state) {
    load(state, QByteArray(platform::LineStore::kMaxFileSize, '\n'));
}
BENCHMARK(LoadLineEndsAtTheSizeLimit)->Unit(benchmark::kMillisecond)->Iterations(3);

void LoadMostLinesAtTheSizeLimit(benchmark::State& state) {
    constexpr qsizetype kLines = platform::LineStore::kMaxLines;
    const QByteArray line =
        QByteArray(platform::LineStore::kMaxFileSize / kLines - 1, '7') + '\n';
    load(state, line.repeated(kLines));
}
BENCHMARK(LoadMostLinesAtTheSizeLimit)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
