// The command line as main reads it before the toolkit starts.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

namespace cli = orbelin::cli;

TEST(CommandLine, ArgumentsGiveOptionsAnAnswerOrAUsageError) {
    enum class Kind { Start, StartFromXdg, Help, Version, Error };
    struct Case {
        QStringList arguments;
        Kind kind;
        const char* named = ""; // what the error message names
    };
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

TEST(CommandLine, RestartArgumentsReadBackAsTheSameOptions) {
    for (const bool fromXdg : {false, true}) {
        cli::Options options;
        options.configDirFromXdg = fromXdg;
        const cli::Parsed again = cli::Parse(cli::RestartArguments(options));
        ASSERT_TRUE(std::holds_alternative<cli::Options>(again));
        EXPECT_EQ(std::get<cli::Options>(again).configDirFromXdg, fromXdg);
    }
}

} // namespace
