// orbelin-almanac: the days of any place as text, CSV, JSON or iCalendar,
// from the same day computation as the window. Exit status 0 on success, 1
// when computing or writing fails, 2 for input it cannot take; a failure
// writes one line to standard error and nothing to standard output.
#include "almanac/AlmanacOptions.h"
#include "almanac/AlmanacRun.h"
#include "app/Language.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

void Say(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

int Fail(int status, const QString& message) {
    Say(stderr, QStringLiteral("orbelin-almanac: ") + message + QLatin1Char('\n'));
    return status;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orbelin-almanac"));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    // The language first, so that even a wrong argument is told in it: the
    // one --language names, else the desktop's, as the window chooses.
    namespace language = orbelin::language;
    std::optional<language::Language> asked;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        std::optional<QString> code;
        if (arguments[i] == QLatin1String("--language") && i + 1 < arguments.size())
            code = arguments[i + 1];
        else if (arguments[i].startsWith(QLatin1String("--language=")))
            code = arguments[i].mid(11);
        if (code)
            if (const std::optional<language::Language> l = language::FromCode(*code))
                asked = l;
    }
    if (!language::Install(asked.value_or(language::FromDesktop())))
        Say(stderr, QStringLiteral("orbelin-almanac: den engelska översättningen saknas i det här "
                                   "bygget; texterna visas på svenska\n"));
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    try {
        const almanac::TRequest request = almanac::ParseArguments(
            arguments, QDateTime::currentSecsSinceEpoch(),
            epoch ? std::optional<QString>(QString::fromLocal8Bit(epoch)) : std::nullopt);
        if (request.Help) {
            Say(stdout, almanac::HelpText());
            return 0;
        }
        if (request.Version) {
            Say(stdout, almanac::VersionText());
            return 0;
        }
        almanac::Run(request);
    } catch (const almanac::TUsageError& e) {
        return Fail(2, e.Message());
    } catch (const almanac::TRunError& e) {
        return Fail(1, e.Message());
    } catch (const std::exception& e) {
        return Fail(1, QString::fromUtf8(e.what()));
    }
    return 0;
}
