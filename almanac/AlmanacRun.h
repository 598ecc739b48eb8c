// Computing and writing a request: the places on worker threads (each with
// its own day computation), written in the order given as each is ready.
#pragma once

#include "almanac/AlmanacOptions.h"

#include <QIODevice>
#include <QString>

#include <functional>

namespace almanac {

// Something went wrong after the input was taken: exit status 1.
class TRunError : public std::runtime_error {
public:
    explicit TRunError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// The local day numbers of the request's first and last dates.
double DayNumber(const QDate& date);

// Computes every place and writes the document to `out` piece by piece, in
// the places' order, on `jobs` threads (0: one per core). A span of many
// days is cut into pieces of a year, each computed afresh, so that memory
// stays small; the result is the same however it is cut. Throws TRunError
// when writing fails or a computation throws.
void WriteDocument(const TRequest& request, QIODevice& out);

// The whole request: to the output file through a temporary file beside it
// and a rename (nothing is left of a run that fails), or to standard output.
void Run(const TRequest& request);

} // namespace almanac
