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

namespace {

// The pieces of the places' days, each place's span cut into kPieceDays.
std::vector<TPiece> PiecesOf(const TRequest& request) {
    const TQuery& query = request.Query;
    const double first = DayNumber(query.From), last = DayNumber(query.To);
    std::vector<TPiece> pieces;
    for (std::size_t p = 0; p < request.Places.size(); ++p)
        for (double d = first; d <= last; d += kPieceDays)
            pieces.push_back({p, d, std::min(last, d + kPieceDays - 1), d == first,
                              d + kPieceDays - 1 >= last});
    return pieces;
}

// --jobs, else every core, and never more threads than pieces.
std::size_t ThreadsFor(const TRequest& request, std::size_t pieces) {
    return std::max<std::size_t>(
        1, std::min<std::size_t>(request.Jobs > 0 ? static_cast<std::size_t>(request.Jobs)
                                                  : std::max(1u, std::thread::hardware_concurrency()),
                                 pieces));
}

// A piece's text. Each piece starts afresh: what it gives does not depend on
// which thread computed what before it.
QByteArray ComputePiece(const TRequest& request, const TPiece& piece) {
    NKDayEvents::TDayAstro astro;
    TPlaceDays days{request.Places[piece.Place], {}};
    days.Place.Zone = days.Place.Zone.Copy(); // a place's pieces may run at once
    days.Days = ComputeDays(days.Place, piece.First, piece.Last, request.Query.Groups, astro);
    return PlacePiece(request.Query, days, {piece.Place == 0, piece.FirstOfPlace, piece.LastOfPlace});
}

// The pieces between the workers that compute them and the writer that
// writes them in order: a worker takes the next piece only while it is less
// than `ahead` pieces ahead of the writer, and a worker's first failure or a
// failed write stops both.
class TPieceQueue {
public:
    TPieceQueue(std::size_t count, std::size_t ahead) : done_(count), ahead_(ahead) {}

    // The next piece to compute; none once stopped or every piece is taken.
    std::optional<std::size_t> Take() {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] {
            return stop_ || next_ >= done_.size() || next_ < written_ + ahead_;
        });
        if (stop_ || next_ >= done_.size())
            return std::nullopt;
        return next_++;
    }
    void Done(std::size_t i, QByteArray text) {
        std::lock_guard lock(mutex_);
        done_[i] = std::move(text);
        ready_.notify_all();
    }
    // A worker's failure: the first is kept, and everything stops.
    void Fail(std::exception_ptr failure) {
        std::lock_guard lock(mutex_);
        if (!failure_)
            failure_ = std::move(failure);
        stop_ = true;
        ready_.notify_all();
        room_.notify_all();
    }
    // Piece i's text once it is computed; none when everything stopped first.
    std::optional<QByteArray> WaitFor(std::size_t i) {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return stop_ || done_[i].has_value(); });
        if (!done_[i])
            return std::nullopt;
        QByteArray text = std::move(*done_[i]);
        done_[i].reset();
        return text;
    }
    // One more piece written, or its write failed (which stops everything);
    // whether the writer goes on.
    bool Written(bool failed) {
        std::lock_guard lock(mutex_);
        ++written_;
        if (failed)
            stop_ = true;
        room_.notify_all();
        return !stop_;
    }
    void Stop() {
        std::lock_guard lock(mutex_);
        stop_ = true;
        room_.notify_all();
    }
    // A worker's failure; read once the workers have ended.
    std::exception_ptr Failure() {
        std::lock_guard lock(mutex_);
        return failure_;
    }

private:
    std::vector<std::optional<QByteArray>> done_;
    const std::size_t ahead_;
    std::mutex mutex_;
    std::condition_variable ready_, room_;
    std::size_t next_ = 0, written_ = 0;
    std::exception_ptr failure_;
    bool stop_ = false;
};

} // namespace

void WriteDocument(const TRequest& request, QIODevice& out) {
    const TQuery& query = request.Query;
    const std::vector<TPiece> pieces = PiecesOf(request);
    WriteAll(out, Head(query, request.Places.front()));
    const std::size_t threads = ThreadsFor(request, pieces.size());
    TPieceQueue queue(pieces.size(), threads * kAheadPerThread);

    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            while (const std::optional<std::size_t> i = queue.Take()) {
                try {
                    queue.Done(*i, ComputePiece(request, pieces[*i]));
                } catch (...) {
                    queue.Fail(std::current_exception());
                    return;
                }
            }
        });

    std::exception_ptr writeFailure;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<QByteArray> text = queue.WaitFor(i);
        if (!text)
            break;
        try {
            WriteAll(out, *text);
        } catch (...) {
            writeFailure = std::current_exception();
        }
        if (!queue.Written(writeFailure != nullptr))
            break;
    }
    queue.Stop();
    for (std::thread& w : workers)
        w.join();
    if (writeFailure)
        std::rethrow_exception(writeFailure);
    if (const std::exception_ptr failure = queue.Failure()) {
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
