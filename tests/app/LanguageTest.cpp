/*
 * Holds the language module to two things: which of Swedish and English a desktop's ordered list
 * of languages selects, and what installing one of them changes. The first is a table of plain
 * calls. The second switches the language of the whole process, QLocale's default included, so a
 * guard hands Swedish back at its end.
 */
#include "app/Language.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using orbelin::language::Language;
namespace language = orbelin::language;

// Puts Swedish back after a test that chose English.
struct SwedishAfterwards {
    ~SwedishAfterwards() { language::Install(Language::Swedish); }
};

TEST(Language, FirstSwedishOrEnglishEntryOfTheDesktopsLanguagesDecides) {
    struct Case {
        QStringList uiLanguages;
        Language expected;
    };
    const Case cases[] = {
        {{"sv-SE", "sv"}, Language::Swedish},
        {{"en-US", "en"}, Language::English},
        {{"en-GB", "sv-SE"}, Language::English},
        {{"sv-FI", "en"}, Language::Swedish},
        {{"de-DE", "de"}, Language::Swedish},
        {{"de-DE", "en-GB", "sv"}, Language::English}, // LANGUAGE=de:en:sv
        {{"fi", "sv_FI.UTF-8"}, Language::Swedish},
        {{"C"}, Language::Swedish},
        {{"POSIX"}, Language::Swedish},
        {{}, Language::Swedish},
        {{"env"}, Language::Swedish}, // no language that starts like English
    };
    for (const Case& c : cases)
        EXPECT_EQ(language::FromUiLanguages(c.uiLanguages), c.expected)
            << c.uiLanguages.join(' ').toStdString();
}

TEST(Language, EnglishBringsItsTextsNamesAndFormatsAndSwedishItsOwn) {
    // Stands before the first Install, so that a failed ASSERT, which returns from the test at
    // once, still runs the destructor.
    SwedishAfterwards restore;
    ASSERT_TRUE(language::Install(Language::English));
    EXPECT_EQ(language::Current(), Language::English);
    EXPECT_EQ(language::Translate("TForm1", "Spara ändringar"), "Save changes");
    // Qt counts weekdays from Monday as 1, so 4 is Thursday.
    EXPECT_EQ(QLocale().dayName(4, QLocale::ShortFormat), "Thu");
    EXPECT_EQ(QLocale().timeFormat(QLocale::LongFormat).left(8), "HH:mm:ss");

    ASSERT_TRUE(language::Install(Language::Swedish));
    EXPECT_EQ(language::Translate("TForm1", "Spara ändringar"), "Spara ändringar");
    EXPECT_EQ(QLocale().dayName(4, QLocale::ShortFormat), "tors");
    EXPECT_EQ(QLocale().timeFormat(QLocale::LongFormat).left(8), "HH:mm:ss");
}

} // namespace
