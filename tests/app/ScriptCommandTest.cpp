/*
 * Feeds short scripts to ParseScript, which answers with either a list of commands or one error,
 * and checks both outcomes. Good scripts go through Parsed, which unwraps the list so the tests
 * can compare op, line and arguments. Bad scripts go to ParseScript directly, because there the
 * error is the wanted result. Nothing is executed here, so a command only has to be read properly.
 */
#include <gtest/gtest.h>

#include "app/ScriptCommand.h"

using app::ParseScript;
using app::ScriptCommand;
using app::ScriptError;
using app::ScriptOp;

namespace {

// On an error this records a failure and returns an empty list; the callers then assert the size
// before indexing, so a failed parse cannot read past the end.
std::vector<ScriptCommand> Parsed(const char* text) {
    auto result = ParseScript(text);
    if (auto* e = std::get_if<ScriptError>(&result)) ADD_FAILURE() << "line " << e->line << ": " << e->message;
    auto* commands = std::get_if<std::vector<ScriptCommand>>(&result);
    return commands ? *commands : std::vector<ScriptCommand>{};
}

TEST(ScriptCommandTest, ParsesEveryCommandWithItsLineAndSkipsCommentsAndBlanks) {
    auto c = Parsed(
        "# a playtest\n"
        "swipe up\n"
        "\n"
        "drag 10 20 200.5 20   # to the right\n"
        "drag 0 0 0 -80 3\n"
        "tap Replay  Button\n"
        "key F\r\n"
        "frames 12\n"
        "wait 0.5\n"
        "until-idle\n"
        "dump\n"
        "quit");
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c[0].op, ScriptOp::Swipe);
    EXPECT_EQ(c[0].line, 2);
    // A swipe is stored as an offset, with up as positive y, and takes 6 frames when none are
    // given.
    EXPECT_EQ(c[0].to, (engine::Vec2{0, 120}));
    EXPECT_EQ(c[0].frames, 6);
    EXPECT_EQ(c[1].op, ScriptOp::Drag);
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[1].from, (engine::Vec2{10, 20}));
    EXPECT_EQ(c[1].to, (engine::Vec2{200.5f, 20}));
    EXPECT_EQ(c[1].frames, 6);
    EXPECT_EQ(c[2].frames, 3);
    EXPECT_EQ(c[3].op, ScriptOp::Tap);
    // The run of two spaces in the name collapses to one.
    EXPECT_EQ(c[3].name, "Replay Button");
    EXPECT_EQ(c[4].op, ScriptOp::Key);
    // The line ends in a carriage return and a newline; neither may end up in the name.
    EXPECT_EQ(c[4].name, "F");
    EXPECT_EQ(c[5].frames, 12);
    EXPECT_DOUBLE_EQ(c[6].seconds, 0.5);
    EXPECT_EQ(c[7].op, ScriptOp::UntilIdle);
    EXPECT_EQ(c[8].op, ScriptOp::Dump);
    EXPECT_EQ(c[9].op, ScriptOp::Quit);
    EXPECT_EQ(c[9].line, 12);
}

TEST(ScriptCommandTest, ExpectationsFocusAndLaunchesParse) {
    auto c = Parsed(
        "expect ui.level_complete.title \"LEVEL  2\"\n"
        "expect store.owned has 104\n"
        "expect ball.skin not \"classic-ball\"\n"
        "expect chest.coins_text $ui.coins_text\n"
        "focus lost\n"
        "focus back\n"
        "restart\n"
        "kill\n");
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0].op, ScriptOp::Expect);
    EXPECT_EQ(c[0].name, "ui.level_complete.title");
    EXPECT_EQ(c[0].test, app::ExpectTest::Equals);
    EXPECT_EQ(c[0].value, "\"LEVEL  2\"") << "the value is the rest of the line as written";
    EXPECT_EQ(c[1].test, app::ExpectTest::Holds);
    EXPECT_EQ(c[1].value, "104");
    EXPECT_EQ(c[2].test, app::ExpectTest::Differs);
    // The parser keeps the reference as text, dollar sign included.
    EXPECT_EQ(c[3].value, "$ui.coins_text");
    EXPECT_EQ(c[4].op, ScriptOp::Focus);
    EXPECT_FALSE(c[4].hasFocus);
    EXPECT_TRUE(c[5].hasFocus);
    EXPECT_EQ(c[6].op, ScriptOp::Restart);
    EXPECT_EQ(c[7].op, ScriptOp::Kill);
}

TEST(ScriptCommandTest, ABadLineIsReportedWithItsNumber) {
    struct Case {
        const char* text;
        int line;
        const char* fragment;
    };
    // Each fragment is only part of the message. 1e300 is a well-formed number but too large for a
    // float, and nan is refused as a duration although common number parsers accept it.
    const Case cases[] = {
        {"frames 3\njump\n", 2, "unknown command 'jump'"},
        {"swipe sideways\n", 1, "bad direction"},
        {"swipe\n", 1, "takes 1 argument"},
        {"\n\ndrag 1 2 3\n", 3, "X0 Y0 X1 Y1"},
        {"drag 1 2 3 x\n", 1, "bad pixel value 'x'"},
        {"drag 1e300 2 3 4\n", 1, "bad pixel value '1e300'"},
        {"drag 1 2 3 4 0\n", 1, "bad frame count"},
        {"frames -1\n", 1, "bad frame count"},
        {"frames 2.5\n", 1, "bad frame count"},
        {"wait soon\n", 1, "bad number of seconds"},
        {"wait nan\n", 1, "bad number of seconds"},
        {"dump now\n", 1, "takes 0 arguments"},
        {"tap\n", 1, "takes a name"},
        {"expect coins_count\n", 1, "'expect' takes a field"},
        {"expect coins_count not\n", 1, "'expect' takes a field"},
        {"expect coins..count 3\n", 1, "bad field 'coins..count'"},
        {"expect coins_count three\n", 1, "bad value 'three'"},
        {"expect coins_count $\n", 1, "bad field '$'"},
        {"focus\n", 1, "takes 1 argument"},
        {"focus away\n", 1, "bad focus 'away'"},
        {"kill now\n", 1, "takes 0 arguments"},
    };
    for (const Case& c : cases) {
        auto result = ParseScript(c.text);
        // The pointer looks into result, so result has to stay alive while the error is read.
        auto* e = std::get_if<ScriptError>(&result);
        ASSERT_NE(e, nullptr) << c.text;
        EXPECT_EQ(e->line, c.line) << c.text;
        EXPECT_NE(e->message.find(c.fragment), std::string::npos) << c.text << " -> " << e->message;
    }
}

}  // namespace
