#include "app/HandlerNet.h"

#include <QStringList>

#include <cstdio>
#include <set>
#include <string>

namespace orbelin {

namespace {
struct Faults {
    int count = 0;
    QStringList lines;
    std::set<std::string> named; // handlers already named on stderr
};
Faults& faults() {
    static Faults f;
    return f;
}
// The report keeps the first lines; a handler run by a timer may fail on every tick.
constexpr int kKeptLines = 100;
} // namespace

void ReportHandlerFault(const char* name, const char* what) {
    Faults& f = faults();
    ++f.count;
    const QString line = QString::fromUtf8(name) + QStringLiteral(": ") + QString::fromUtf8(what);
    if (f.lines.size() < kKeptLines)
        f.lines << line;
    if (f.named.insert(name).second)
        std::fprintf(stderr, "Orbelin: fault in %s (further ones only counted): %s\n", name, what);
}

int HandlerFaultCount() { return faults().count; }

QString HandlerFaultReport() { return faults().lines.join(QLatin1Char('\n')); }

void ClearHandlerFaults() { faults() = Faults{}; }

} // namespace orbelin
