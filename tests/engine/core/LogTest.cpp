#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"

using namespace engine;

namespace {

std::vector<std::string> Texts(const std::vector<LogLine>& lines) {
    std::vector<std::string> out;
    for (const LogLine& l : lines) out.push_back(l.text);
    return out;
}

class LogTest : public ::testing::Test {
protected:
    LogTest() {
        Log::SetSink([this](const LogLine& line) { printed.push_back(line.text); });
        Log::ClearCaptured();
    }
    // The sink captures this fixture, so it must be gone before printed is.
    ~LogTest() override { Log::ResetSink(); }
    std::vector<std::string> printed;
};

// Lines quote what files held: whatever would not print as text is spelt out.
TEST_F(LogTest, ControlBytesAndBrokenUtf8AreSpeltOut) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain, with a tab\tand ünïcödé €", "plain, with a tab\tand ünïcödé €"},
        {std::string("a NUL \0 here", 12), "a NUL \\x00 here"},
        {"escape \x1b[31m and DEL \x7f", "escape \\x1B[31m and DEL \\x7F"},
        {"half a character: \xc3", "half a character: \\xC3"},
        {"a stray tail \x80 and an overlong \xc0\xaf", "a stray tail \\x80 and an overlong \\xC0\\xAF"},
        {"a surrogate \xed\xa0\x80", "a surrogate \\xED\\xA0\\x80"},
    };
    for (const auto& c : cases) {
        Log::Error(c.in);
        EXPECT_EQ(printed.back(), c.out);
        EXPECT_EQ(Log::Captured().back().text, c.out);
    }
}

// A line given in pieces is one line, spelt out as a whole: a character
// split between two pieces stays a character.
TEST_F(LogTest, PiecesMakeOneLine) {
    const std::string name = "caf\xc3";
    Log::Warning({"[Tag] ", name, "\xa9", " is read; ", std::to_string(3), " left"});
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_EQ(Log::Captured().back().level, LogLevel::Warning);
    EXPECT_EQ(printed, std::vector<std::string>{"[Tag] café is read; 3 left"});
}

// Work on another thread holds its lines; the waiting thread writes them
// where they belong among its own.
TEST_F(LogTest, HeldLinesAreWrittenWhereTheWaitingThreadPutsThem) {
    std::vector<LogLine> fromThread;
    std::thread worker([&] {
        LogHold hold;
        Log::Error("level 3: broken");
        Log::Warning("level 4: odd");
        fromThread = hold.Take();
    });
    Log::Info("before");
    // Joined before fromThread is read, as the worker writes to it.
    worker.join();
    EXPECT_EQ(printed, std::vector<std::string>{"before"});
    Log::WriteAll(fromThread);
    Log::Info("after");
    EXPECT_EQ(printed, (std::vector<std::string>{"before", "level 3: broken", "level 4: odd", "after"}));
    EXPECT_EQ(Texts(Log::Captured()), printed);
    EXPECT_EQ(Log::Captured()[1].level, LogLevel::Error);
}

TEST_F(LogTest, HoldsNestAndLinesNotTakenAreWrittenWhenTheHoldEnds) {
    {
        LogHold outer;
        Log::Info("outer");
        {
            LogHold inner;
            Log::Info("inner");
        }  // written into the outer hold
        EXPECT_TRUE(printed.empty());
        // Take empties the hold, so when outer ends only "left" remains to be printed.
        EXPECT_EQ(Texts(outer.Take()), (std::vector<std::string>{"outer", "inner"}));
        Log::Info("left");
    }
    EXPECT_EQ(printed, std::vector<std::string>{"left"});
}

}  // namespace
