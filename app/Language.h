// The language of the program's texts: Swedish, in which they are written, or
// English from the translation embedded in the program.
//
// One language holds for the whole process, chosen once at start: every text,
// the names of weekdays and months and the formats of dates and times follow
// it, so that a window never mixes two languages.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace orbelin::language {

enum class Language { Swedish, English };

// The language of the desktop's preferred UI languages, in their order
// (QLocale::uiLanguages(): "en-GB", "sv-SE", "de", "C"): the first Swedish or
// English entry decides; none of either, "C" or "POSIX" give Swedish.
Language FromUiLanguages(const QStringList& uiLanguages);

// The language of the desktop's preferred UI languages as the environment
// gives them (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Language FromDesktop();

// The language a code names ("sv", "en"), as --language takes it.
std::optional<Language> FromCode(const QString& code);
QString Code(Language language);

// The locale whose names and formats the program shows in a language: Swedish
// as in Sweden, English as in Britain (a 24-hour clock, day before month).
QLocale LocaleOf(Language language);

// Puts a language in force: the default locale, and the translation of the
// program's texts. Before the application object exists only Translate()
// reads the translation; call Install again once it exists, so that tr()
// reads it too. Answers false when the translation cannot be read (a
// broken build): Swedish is then in force.
bool Install(Language language);
// The language put in force last (Swedish until Install is called).
Language Current();

// The program's text source in context, in the language in force; works also
// before the application object exists.
QString Translate(const char* context, const char* source);

} // namespace orbelin::language
