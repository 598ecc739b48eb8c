/*
 * Turns the argument list into options, a request for help or version, or a usage error, and turns
 * options back into arguments for a restarted copy. Parse and AskedLanguage both step through the
 * list with languageValue, so they agree on which argument is a language's value. AskedLanguage
 * passes over what it does not know, while Parse stops at the first argument that settles the
 * outcome.
 */
#include "app/CommandLine.h"

#include <utility>

namespace orbelin::cli {

namespace {

constexpr char kConfigDirFromXdg[] = "--config-dir-from-xdg";
constexpr char kLanguage[] = "--language";

// The value of "--language X" or "--language=X" at arguments[i] (i moves
// past a separate value), or nothing when arguments[i] is no --language.
// A missing value reads as empty, which names no language.
std::optional<QString> languageValue(const QStringList& arguments, qsizetype& i) {
    const QString& argument = arguments[i];
    // As the last argument, "--language" moves i to the end of the list: the value is empty and
    // the caller's loop ends.
    if (argument == QLatin1String(kLanguage))
        return ++i < arguments.size() ? arguments[i] : QString();
    // sizeof counts the closing null, so it gives 11 for the ten characters of "--language", which
    // is just past the "=". "--languages" matches neither form.
    if (argument.startsWith(QLatin1String(kLanguage) + QLatin1Char('=')))
        return argument.mid(qsizetype(sizeof kLanguage));
    return std::nullopt;
}

} // namespace

// Order matters: "--help --bogus" answers with the help, "--bogus --help" is an error.
Parsed Parse(const QStringList& arguments) {
    Options options;
    bool toolkitValue = false; // the argument may be the value of a toolkit option before it
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The flag lasts for one argument: in "-platform offscreen extra" the second passes as a
        // value and the third is refused.
        const bool mayBeValue = std::exchange(toolkitValue, false);
        if (const std::optional<QString> value = languageValue(arguments, i)) {
            options.language = language::FromCode(*value);
            if (!options.language)
                return UsageError{
                    language::Translate("CommandLine", "--language tar sv eller en, inte \"%1\"")
                        .arg(*value)};
            continue;
        }
        if (argument == QLatin1String("--help"))
            return Answer::Help;
        if (argument == QLatin1String("--version"))
            return Answer::Version;
        if (argument == QLatin1String(kConfigDirFromXdg)) {
            options.configDirFromXdg = true;
        } else if (argument.startsWith(QLatin1String("--"))) {
            return UsageError{language::Translate("CommandLine", "okänd flagga \"%1\"").arg(argument)};
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            // One dash: the toolkit's own option (-platform offscreen); a
            // value may follow as the next argument.
            toolkitValue = true;
        } else if (!mayBeValue) {
            // A lone "-" also ends up here, unless it follows a toolkit option.
            return UsageError{language::Translate("CommandLine", "oväntat argument \"%1\"").arg(argument)};
        }
    }
    return options;
}

// A value that names no language leaves the earlier choice standing: "--language sv --language xx"
// gives Swedish here, though Parse refuses it.
std::optional<language::Language> AskedLanguage(const QStringList& arguments) {
    std::optional<language::Language> asked;
    for (qsizetype i = 0; i < arguments.size(); ++i)
        if (const std::optional<QString> value = languageValue(arguments, i))
            if (const std::optional<language::Language> l = language::FromCode(*value))
                asked = l;
    return asked;
}

// Parse keeps no toolkit options, so a restarted copy is not given them from here.
QStringList RestartArguments(const Options& options) {
    QStringList arguments;
    if (options.configDirFromXdg)
        arguments << QString::fromLatin1(kConfigDirFromXdg);
    arguments << QString::fromLatin1(kLanguage)
              << language::Code(options.language.value_or(language::Current()));
    return arguments;
}

// The option names are written out by hand, so a change to those Parse accepts must be made here
// too.
QString HelpText() {
    return language::Translate("CommandLine",
              "Användning: Orbelin3 [FLAGGA]...\n"
              "Månens och solens almanacka: månens fas och månens och solens upp- och\n"
              "nedgång för en dag och en plats.\n"
              "\n"
              "      --config-dir-from-xdg  håll inställningarna (obpref.ini) i\n"
              "                             $XDG_CONFIG_HOME/orbelin/ (normalt\n"
              "                             ~/.config/orbelin/) i stället för i den\n"
              "                             aktuella katalogen\n"
              "      --language SPRÅK       visa texterna på svenska (sv) eller engelska\n"
              "                             (en) i stället för skrivbordets språk\n"
              "      --help                 visa den här hjälpen och avsluta\n"
              "      --version              visa versionen och avsluta\n"
              "\n"
              "Slutstatus: 0 som vanligt, 1 utan skärm att visa fönstret på,\n"
              "2 vid fel på kommandoraden.\n");
}

QString VersionText() { return QStringLiteral("Orbelin3 " ORBELIN_VERSION "\n"); }

QString TryHelpText() {
    return language::Translate("CommandLine", "Försök med \"Orbelin3 --help\" för mer information.\n");
}

} // namespace orbelin::cli
