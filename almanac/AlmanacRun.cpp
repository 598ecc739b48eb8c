#include "almanac/AlmanacRun.h"

#include "calendar/NKUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace almanac {

namespace {

// Days computed and formatted together; a longer span is cut into pieces
// this long.
constexpr double kPieceDays = 366;

struct TPiece {
    std::size_t Place;
    double First, Last;
    bool FirstOfPlace, LastOfPlace;
};

// How many pieces may wait for their turn to be written: the workers stay
// this far ahead of the writer, which bounds the memory they hold.
constexpr std::size_t kAheadPerThread = 4;

void WriteAll(QIODevice& out, const QByteArray& data) {
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 n = out.write(data.constData() + done, data.size() - done);
        if (n <= 0)
            throw TRunError(QCoreApplication::translate("almanac", "skrivningen misslyckades: %1")
                                .arg(out.errorString()));
        done += n;
    }
}

} // namespace

double DayNumber(const QDate& date) {
    return NKUtils::DateOf(date.year(), date.month(), date.day());
}

void WriteDocument(const TRequest& request, QIODevice& out) {
    const TQuery& query = request.Query;
    const double first = DayNumber(query.From), last = DayNumber(query.To);
    std::vector<TPiece> pieces;
    for (std::size_t p = 0; p < request.Places.size(); ++p)
        for (double d = first; d <= last; d += kPieceDays)
            pieces.push_back({p, d, std::min(last, d + kPieceDays - 1), d == first,
                              d + kPieceDays - 1 >= last});

    WriteAll(out, Head(query, request.Places.front()));
    const std::size_t threads = std::max<std::size_t>(
        1, std::min<std::size_t>(request.Jobs > 0 ? static_cast<std::size_t>(request.Jobs)
                                                  : std::max(1u, std::thread::hardware_concurrency()),
                                 pieces.size()));

    std::vector<std::optional<QByteArray>> done(pieces.size());
    std::mutex mutex;
    std::condition_variable ready, room;
    std::size_t next = 0, written = 0;
    std::exception_ptr failure;
    bool stop = false;

    const auto work = [&] {
        for (;;) {
            std::size_t i = 0;
            {
                std::unique_lock lock(mutex);
                room.wait(lock, [&] {
                    return stop || next >= pieces.size() || next < written + threads * kAheadPerThread;
                });
                if (stop || next >= pieces.size())
                    return;
                i = next++;
            }
            try {
                const TPiece& piece = pieces[i];
                // Each piece starts afresh: what it gives does not depend on
                // which thread computed what before it.
                NKDayEvents::TDayAstro astro;
                TPlaceDays days{request.Places[piece.Place], {}};
                days.Place.Zone = days.Place.Zone.Copy(); // a place's pieces may run at once
                days.Days = ComputeDays(days.Place, piece.First, piece.Last, query.Groups, astro);
                QByteArray text = PlacePiece(query, days, {piece.Place == 0, piece.FirstOfPlace, piece.LastOfPlace});
                std::lock_guard lock(mutex);
                done[i] = std::move(text);
                ready.notify_all();
            } catch (...) {
                std::lock_guard lock(mutex);
                if (!failure)
                    failure = std::current_exception();
                stop = true;
                ready.notify_all();
                room.notify_all();
                return;
            }
        }
    };

    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t)
        workers.emplace_back(work);

    std::exception_ptr writeFailure;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        QByteArray text;
        {
            std::unique_lock lock(mutex);
            ready.wait(lock, [&] { return stop || done[i].has_value(); });
            if (!done[i])
                break;
            text = std::move(*done[i]);
            done[i].reset();
        }
        try {
            WriteAll(out, text);
        } catch (...) {
            writeFailure = std::current_exception();
        }
        std::lock_guard lock(mutex);
        ++written;
        if (writeFailure)
            stop = true;
        room.notify_all();
        if (stop)
            break;
    }
    {
        std::lock_guard lock(mutex);
        stop = true;
        room.notify_all();
    }
    for (std::thread& w : workers)
        w.join();
    if (writeFailure)
        std::rethrow_exception(writeFailure);
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            throw TRunError(QCoreApplication::translate("almanac", "beräkningen misslyckades: %1").arg(QString::fromUtf8(e.what())));
        }
    }
    WriteAll(out, Tail(query));
}

void Run(const TRequest& request) {
    if (request.Output.isEmpty()) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw TRunError(QCoreApplication::translate("almanac", "standard ut går inte att skriva till"));
        WriteDocument(request, out);
        return;
    }
    // A device or a pipe is written as it stands: replacing it with a
    // regular file would put the output beside what was asked for (and, for
    // /dev/null, break the system for everyone).
    const QFileInfo info(request.Output);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        QFile device(request.Output);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw TRunError(QCoreApplication::translate("almanac", "%1 går inte att skriva: %2").arg(request.Output, device.errorString()));
        WriteDocument(request, device);
        if (!device.flush() || device.error() != QFileDevice::NoError)
            throw TRunError(QCoreApplication::translate("almanac", "%1 går inte att skriva: %2").arg(request.Output, device.errorString()));
        return;
    }
    QSaveFile file(request.Output);
    if (!file.open(QIODevice::WriteOnly))
        throw TRunError(QCoreApplication::translate("almanac", "%1 går inte att skriva: %2").arg(request.Output, file.errorString()));
    try {
        WriteDocument(request, file);
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    if (!file.commit())
        throw TRunError(QCoreApplication::translate("almanac", "%1 går inte att skriva: %2").arg(request.Output, file.errorString()));
}

} // namespace almanac
