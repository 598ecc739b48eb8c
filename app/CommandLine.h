// The program's command line, read before the toolkit starts: GNU-style long
// options of its own, --help and --version answered without a display.
//
// Arguments with one dash (-platform, -style, ...) belong to the toolkit and
// are left to it; an unknown long option or a stray argument is an error, and
// the program ends with status 2 and a line on stderr.
#pragma once

#include "app/Language.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace orbelin::cli {

// How a start was asked for.
struct Options {
    // Keep obpref.ini under $XDG_CONFIG_HOME/orbelin/ instead of the current
    // directory; the desktop entry passes it.
    bool configDirFromXdg = false;
    // --language sv|en: the language of the texts, over the desktop's choice.
    std::optional<language::Language> language;
};

// What main does after reading the command line.
enum class Answer { Help, Version };
struct UsageError {
    QString message; // one line, in the program's language
};
using Parsed = std::variant<Options, Answer, UsageError>;

// Reads the arguments after the program's name. Its messages come in the
// language in force: put AskedLanguage's, or the desktop's, in force first.
Parsed Parse(const QStringList& arguments);

// The language the arguments ask for with --language (the last one that
// names a language), read before anything else so that even a wrong
// argument is told in it.
std::optional<language::Language> AskedLanguage(const QStringList& arguments);

// The options a new copy started by the 4-hour restart is given, so that it
// keeps its settings where this copy keeps them, and the language in force
// (language::Current()) unless the options name one.
QStringList RestartArguments(const Options& options);

// The texts main prints on stdout for --help and --version, and on stderr
// after a usage error.
QString HelpText();
QString VersionText();
QString TryHelpText();

// The exit statuses.
inline constexpr int kStatusOk = 0;
inline constexpr int kStatusFailure = 1; // no display, or the answer could not be written
inline constexpr int kStatusUsage = 2;

} // namespace orbelin::cli
