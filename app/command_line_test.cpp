/*
 * Runs ParseCommandLine for a small made-up program and checks what its callbacks took, what went
 * to each stream and how the reading ended. Parse builds a new command line for each call, so no
 * state passes from one case to the next. The callbacks write into the same Parsed that receives
 * the outcome and the texts, which lets a test compare all of them after a single call.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

struct Parsed {
  ParseOutcome outcome;
  std::string out, err;
  std::string scale;
  std::vector<std::string> arguments;
  bool flag = false;
  // A count and not a flag, so that a test can tell a finish that ran once from one that was
  // skipped or repeated.
  int finished = 0;
};

// A program with one option with a value, one flag and file arguments.
Parsed Parse(std::vector<std::string> words) {
  // The callbacks below hold this local by reference, so they may run only before Parse returns.
  Parsed run;
  CommandLine commandLine{
      .program = {.name = "demo", .summary = "A demo.", .controls = "  Escape  quit\n"},
      .options = {{"scale", "N", "the window's scale",
                   [&](std::string_view value) -> std::string {
                     if (value != "2" && value != "3")
                       return "'" + std::string(value) + "' is not 2 or 3";
                     run.scale = value;
                     return "";
                   }},
                  {"fullscreen", "", "fill the screen",
                   [&](std::string_view) -> std::string {
                     run.flag = true;
                     return "";
                   }}},
      .argumentsName = "[FILE]...",
      .takeArgument = [&](std::string_view argument) -> std::string {
        run.arguments.emplace_back(argument);
        return "";
      },
      .finish = [&]() -> std::string {
        ++run.finished;
        // takeArgument accepts "bad.rle" and only this step refuses it, which lets the tests tell
        // the two stages apart.
        for (const std::string& argument : run.arguments) {
          if (argument == "bad.rle") return "bad.rle: line 2: unexpected 'A'";
        }
        return "";
      }};
  // The pointers lead into the characters of words, which must not be changed or moved until the
  // parse is over.
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  std::ostringstream out, err;
  run.outcome = ParseCommandLine(commandLine, pointers, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

TEST(ParseCommandLine, RunsWithoutArgumentsAndTakesOptionsAndArguments) {
  EXPECT_TRUE(Parse({}).outcome.run);
  // The "--" is not recorded itself; it makes "--b" arrive as an argument with its dashes.
  const Parsed run = Parse({"--scale", "2", "a.rle", "--fullscreen", "--", "--b"});
  EXPECT_TRUE(run.outcome.run);
  EXPECT_EQ(run.scale, "2");
  EXPECT_TRUE(run.flag);
  EXPECT_EQ(run.arguments, (std::vector<std::string>{"a.rle", "--b"}));
  EXPECT_EQ(Parse({"--scale=3"}).scale, "3");
  EXPECT_EQ(Parse({"-"}).arguments, std::vector<std::string>{"-"}) << "a lone dash is an argument";
  EXPECT_TRUE(run.out.empty() && run.err.empty());
  EXPECT_EQ(run.finished, 1);
}

TEST(ParseCommandLine, HelpAndVersionWriteToStandardOutputAndEndWithZero) {
  // "--bad" would be refused with status 2, so status 0 shows that nothing after --help is read.
  const Parsed help = Parse({"--scale", "2", "--help", "--bad"});
  EXPECT_FALSE(help.outcome.run);
  EXPECT_EQ(help.outcome.status, 0);
  // rfind from position 0 can match only at the start, so this asks whether the text begins with
  // the usage line.
  EXPECT_EQ(help.out.rfind("usage: demo [OPTION]... [FILE]...\n", 0), 0u) << help.out;
  for (const char* part : {"A demo.", "--scale N", "the window's scale", "--fullscreen", "--help",
                           "--version", "Escape  quit"}) {
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  }
  const Parsed version = Parse({"--version"});
  EXPECT_EQ(version.outcome.status, 0);
  EXPECT_EQ(version.out.rfind("demo ", 0), 0u);
  EXPECT_TRUE(help.err.empty() && version.err.empty());
}

TEST(ParseCommandLine, AWrongOptionOrValueIsOneLineAndTheHintWithStatusTwo) {
  // In the case "--scale=" followed by "2", the '=' already gives an empty value, so the next word
  // must not be taken in its place. "--scale" as the last word has nothing to take and gets its
  // own message.
  const struct {
    std::vector<std::string> words;
    std::string line;
  } cases[] = {
      {{"--bogus"}, "demo: unknown option '--bogus'"},
      {{"-x"}, "demo: unknown option '-x'"},
      {{"--scale"}, "demo: option '--scale' needs a value (N)"},
      {{"--scale", "7"}, "demo: option '--scale': '7' is not 2 or 3"},
      {{"--scale=", "2"}, "demo: option '--scale': '' is not 2 or 3"},
      {{"--fullscreen=yes"}, "demo: option '--fullscreen' takes no value"},
  };
  for (const auto& c : cases) {
    const Parsed run = Parse(c.words);
    EXPECT_FALSE(run.outcome.run);
    EXPECT_EQ(run.outcome.status, 2);
    EXPECT_EQ(run.err, c.line + "\nTry 'demo --help' for more information.\n");
    EXPECT_TRUE(run.out.empty());
  }
}

TEST(ParseCommandLine, WhatTheArgumentsNameIsCheckedOnceAllAreTakenAndFailsInOneLine) {
  const Parsed bad = Parse({"bad.rle", "--scale", "2"});
  EXPECT_FALSE(bad.outcome.run);
  EXPECT_EQ(bad.outcome.status, 2);
  EXPECT_EQ(bad.err, "demo: bad.rle: line 2: unexpected 'A'\n");
  // The bad argument comes before --scale, yet the scale is set, because the file is judged only
  // after the loop.
  EXPECT_EQ(bad.scale, "2") << "every option is taken first";
  // Neither help nor a wrong option may reach finish, even though "bad.rle" was already taken.
  EXPECT_EQ(Parse({"bad.rle", "--help"}).finished, 0);
  EXPECT_EQ(Parse({"bad.rle", "--bogus"}).finished, 0);
}

}  // namespace
}  // namespace app
