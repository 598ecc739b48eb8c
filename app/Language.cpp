/*
 * Maps language names to Swedish or English and puts one of them in force. Install keeps three
 * function-local statics in step: the current language, a single translator, and a flag for
 * whether that translator is registered with the application. Translate asks the translator
 * directly, so it depends on the first two but not on the registration.
 */
#include "app/Language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace orbelin::language {

namespace {

// The English translation, embedded by the build (translations/orbelin_en.ts).
constexpr char kEnglishTranslation[] = ":/i18n/orbelin_en.qm";

Language& current() {
    static Language language = Language::Swedish;
    return language;
}

QTranslator& translator() {
    static QTranslator t;
    return t;
}

bool& installed() {
    static bool is = false;
    return is;
}

} // namespace

Language FromUiLanguages(const QStringList& uiLanguages) {
    // Entries in other languages are skipped, not taken as a reason to stop: "de", "en-GB", "sv"
    // gives English. "sv_FI.UTF-8" is cut to "sv_FI.UTF" at the hyphen, then to "sv" at the
    // underscore.
    for (const QString& entry : uiLanguages) {
        // "sv", "sv-SE", "sv_FI.UTF-8": the language is what comes before the region.
        const QString name = entry.section(QLatin1Char('-'), 0, 0)
                                 .section(QLatin1Char('_'), 0, 0)
                                 .section(QLatin1Char('.'), 0, 0)
                                 .toLower();
        if (name == QLatin1String("sv"))
            return Language::Swedish;
        if (name == QLatin1String("en"))
            return Language::English;
    }
    return Language::Swedish;
}

Language FromDesktop() { return FromUiLanguages(QLocale::system().uiLanguages()); }

std::optional<Language> FromCode(const QString& code) {
    if (code == QLatin1String("sv"))
        return Language::Swedish;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString Code(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("sv");
}

QLocale LocaleOf(Language language) {
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                         : QLocale(QLocale::Swedish, QLocale::Sweden);
}

bool Install(Language language) {
    QTranslator& t = translator();
    // Unregistering first keeps the translator from being installed twice when English is chosen
    // again.
    if (installed()) {
        QCoreApplication::removeTranslator(&t);
        installed() = false;
    }
    // Swedish is the texts' own language: no translation is read.
    bool read = true;
    // A translator filled by an earlier call is reused. On a failed load the language is switched
    // here, before the current language and default locale are set from it.
    if (language == Language::English && t.isEmpty() &&
        !t.load(QString::fromLatin1(kEnglishTranslation))) {
        language = Language::Swedish;
        read = false;
    }
    current() = language;
    QLocale::setDefault(LocaleOf(language));
    if (language != Language::Swedish && QCoreApplication::instance())
        installed() = QCoreApplication::installTranslator(&t);
    return read;
}

Language Current() { return current(); }

QString Translate(const char* context, const char* source) {
    if (current() == Language::English) {
        const QString text = translator().translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    // Reached for Swedish, and for an English text that has no translation.
    return QString::fromUtf8(source);
}

} // namespace orbelin::language
