#include "app/CommandLine.h"

#include <QCoreApplication>

#include <utility>

namespace orbelin::cli {

namespace {

constexpr char kConfigDirFromXdg[] = "--config-dir-from-xdg";

QString tr(const char* text) { return QCoreApplication::translate("CommandLine", text); }

} // namespace

Parsed Parse(const QStringList& arguments) {
    Options options;
    bool toolkitValue = false; // the argument may be the value of a toolkit option before it
    for (const QString& argument : arguments) {
        const bool mayBeValue = std::exchange(toolkitValue, false);
        if (argument == QLatin1String("--help"))
            return Answer::Help;
        if (argument == QLatin1String("--version"))
            return Answer::Version;
        if (argument == QLatin1String(kConfigDirFromXdg)) {
            options.configDirFromXdg = true;
        } else if (argument.startsWith(QLatin1String("--"))) {
            return UsageError{tr("okänd flagga \"%1\"").arg(argument)};
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            // One dash: the toolkit's own option (-platform offscreen); a
            // value may follow as the next argument.
            toolkitValue = true;
        } else if (!mayBeValue) {
            return UsageError{tr("oväntat argument \"%1\"").arg(argument)};
        }
    }
    return options;
}

QStringList RestartArguments(const Options& options) {
    QStringList arguments;
    if (options.configDirFromXdg)
        arguments << QString::fromLatin1(kConfigDirFromXdg);
    return arguments;
}

QString HelpText() {
    return tr("Användning: Orbelin3 [FLAGGA]...\n"
              "Månens och solens almanacka: månens fas och månens och solens upp- och\n"
              "nedgång för en dag och en plats.\n"
              "\n"
              "      --config-dir-from-xdg  håll inställningarna (obpref.ini) i\n"
              "                             $XDG_CONFIG_HOME/orbelin/ (normalt\n"
              "                             ~/.config/orbelin/) i stället för i den\n"
              "                             aktuella katalogen\n"
              "      --help                 visa den här hjälpen och avsluta\n"
              "      --version              visa versionen och avsluta\n"
              "\n"
              "Slutstatus: 0 som vanligt, 1 utan skärm att visa fönstret på,\n"
              "2 vid fel på kommandoraden.\n");
}

QString VersionText() { return QStringLiteral("Orbelin3 " ORBELIN_VERSION "\n"); }

QString TryHelpText() { return tr("Försök med \"Orbelin3 --help\" för mer information.\n"); }

} // namespace orbelin::cli
