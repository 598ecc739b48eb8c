// The command line as main reads it before the toolkit starts.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

namespace cli = orbelin::cli;
namespace language = orbelin::language;
using orbelin::language::Language;

// Parse returns a variant that holds Options, an Answer or a UsageError, and each branch asserts
// the alternative first because std::get throws on the wrong one. Arguments are read from left to
// right and the first that settles the matter wins: --help before --bogus is an answer, --bogus
// before --help an error.
TEST(CommandLine, ArgumentsGiveOptionsAnAnswerOrAUsageError) {
    enum class Kind { Start, StartFromXdg, Help, Version, Error };
    struct Case {
        QStringList arguments;
        Kind kind;
        const char* named = ""; // what the error message names
    };
    // A value following a toolkit option must not be taken for a stray word: offscreen after
    // -platform passes, while a further word is refused. A lone dash or double dash is refused
    // too, and --config-dir-from-xdg takes no value.
    const Case cases[] = {
        {{}, Kind::Start},
        {{"--config-dir-from-xdg"}, Kind::StartFromXdg},
        {{"--help"}, Kind::Help},
        {{"--version"}, Kind::Version},
        {{"--config-dir-from-xdg", "--version"}, Kind::Version},
        {{"--bogus", "--help"}, Kind::Error, "--bogus"}, // read in order: the error comes first
        {{"--help", "--bogus"}, Kind::Help},
        // The toolkit's options have one dash and may take a value.
        {{"-platform", "offscreen", "--config-dir-from-xdg"}, Kind::StartFromXdg},
        {{"-reverse"}, Kind::Start},
        {{"stray"}, Kind::Error, "stray"},
        {{"-platform", "offscreen", "stray"}, Kind::Error, "stray"},
        {{"-"}, Kind::Error, "\"-\""},
        {{"--config-dir-from-xdg=yes"}, Kind::Error, "--config-dir-from-xdg=yes"},
        {{"--"}, Kind::Error, "\"--\""},
    };
    for (const Case& c : cases) {
        const std::string name = c.arguments.join(' ').toStdString();
        const cli::Parsed parsed = cli::Parse(c.arguments);
        switch (c.kind) {
        case Kind::Start:
        case Kind::StartFromXdg:
            ASSERT_TRUE(std::holds_alternative<cli::Options>(parsed)) << name;
            EXPECT_EQ(std::get<cli::Options>(parsed).configDirFromXdg, c.kind == Kind::StartFromXdg) << name;
            break;
        case Kind::Help:
        case Kind::Version:
            ASSERT_TRUE(std::holds_alternative<cli::Answer>(parsed)) << name;
            EXPECT_EQ(std::get<cli::Answer>(parsed), c.kind == Kind::Help ? cli::Answer::Help : cli::Answer::Version)
                << name;
            break;
        case Kind::Error:
            ASSERT_TRUE(std::holds_alternative<cli::UsageError>(parsed)) << name;
            EXPECT_TRUE(std::get<cli::UsageError>(parsed).message.contains(QString::fromUtf8(c.named)))
                << name << ": " << std::get<cli::UsageError>(parsed).message.toStdString();
            break;
        }
    }
}

// Writes options out as arguments and parses them again, so RestartArguments must not give
// anything that Parse refuses or reads differently.
TEST(CommandLine, RestartArgumentsReadBackAsTheSameOptions) {
    for (const bool fromXdg : {false, true}) {
        cli::Options options;
        options.configDirFromXdg = fromXdg;
        const cli::Parsed again = cli::Parse(cli::RestartArguments(options));
        ASSERT_TRUE(std::holds_alternative<cli::Options>(again));
        EXPECT_EQ(std::get<cli::Options>(again).configDirFromXdg, fromXdg);
        // The new copy goes on in the language in force, named or not.
        EXPECT_EQ(std::get<cli::Options>(again).language, Language::Swedish);
    }
    cli::Options english;
    english.language = Language::English;
    EXPECT_EQ(cli::RestartArguments(english), QStringList({"--language", "en"}));
}

// Matching is exact: EN, de, an empty or absent value and the longer --languages are refused, and
// of two valid languages the later stands.
TEST(CommandLine, LanguageOptionNamesSwedishOrEnglish) {
    struct Case {
        QStringList arguments;
        std::optional<Language> language; // nothing: refused
    };
    const Case cases[] = {
        {{"--language", "en"}, Language::English},
        {{"--language=sv"}, Language::Swedish},
        {{"--language", "sv", "--language", "en"}, Language::English}, // the last one
        {{"-platform", "offscreen", "--language", "en", "--config-dir-from-xdg"}, Language::English},
        {{"--language", "de"}, std::nullopt},
        {{"--language", "EN"}, std::nullopt},
        {{"--language"}, std::nullopt},
        {{"--language="}, std::nullopt},
        {{"--languages=en"}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string name = c.arguments.join(' ').toStdString();
        const cli::Parsed parsed = cli::Parse(c.arguments);
        // AskedLanguage must agree with Parse on these lists: a language where Parse accepts,
        // nothing where it refuses.
        EXPECT_EQ(cli::AskedLanguage(c.arguments), c.language) << name;
        if (c.language) {
            ASSERT_TRUE(std::holds_alternative<cli::Options>(parsed)) << name;
            EXPECT_EQ(std::get<cli::Options>(parsed).language, c.language) << name;
        } else {
            EXPECT_TRUE(std::holds_alternative<cli::UsageError>(parsed)) << name;
        }
    }
    // A language is found before a wrong argument, so that the refusal is told in it.
    EXPECT_EQ(cli::AskedLanguage({"--bogus", "--language", "en"}), Language::English);
}

// The texts follow the language at the moment of each call: the same bad argument gives a Swedish
// message first and an English one after Install.
TEST(CommandLine, MessagesAndHelpComeInTheLanguageInForce) {
    // Install changes the language beyond this test's own scope. The destructor puts Swedish back
    // however the test is left, including the early return of a failed ASSERT, so later tests that
    // expect Swedish are not disturbed.
    struct SwedishAfterwards {
        ~SwedishAfterwards() { language::Install(Language::Swedish); }
    } restore;
    // Gives an empty string when the arguments are not refused, so a missing error shows as a
    // failed comparison instead of an exception from std::get.
    const auto error = [](const QStringList& arguments) {
        const cli::Parsed parsed = cli::Parse(arguments);
        return std::holds_alternative<cli::UsageError>(parsed) ? std::get<cli::UsageError>(parsed).message
                                                                : QString();
    };
    // Comes before the first Install here, so it relies on Swedish being in force when the test
    // begins.
    EXPECT_EQ(error({"--language", "de"}), "--language tar sv eller en, inte \"de\"");
    EXPECT_TRUE(cli::HelpText().startsWith("Användning: Orbelin3"));
    ASSERT_TRUE(language::Install(Language::English));
    EXPECT_EQ(error({"--language", "de"}), "--language takes sv or en, not \"de\"");
    EXPECT_EQ(error({"--bogus"}), "unknown option \"--bogus\"");
    EXPECT_TRUE(cli::HelpText().startsWith("Usage: Orbelin3")) << cli::HelpText().toStdString();
    EXPECT_TRUE(cli::HelpText().contains("--language")) << cli::HelpText().toStdString();
    EXPECT_EQ(cli::TryHelpText(), "Try \"Orbelin3 --help\" for more information.\n");
}

} // namespace
