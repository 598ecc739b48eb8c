// Reading a settings file at the size limit: 16 MiB of bare line ends, the
// worst shape for memory (every byte a line of its own). Reports the time of
// one read and the process's peak resident memory afterwards.
//   build/bench/app/bench_settings_file
#include "platform/LineStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

void LoadLineEndsAtTheSizeLimit(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("obpref.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(QByteArray(platform::LineStore::kMaxFileSize, '\n')) !=
                platform::LineStore::kMaxFileSize) {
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
BENCHMARK(LoadLineEndsAtTheSizeLimit)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
