/*
 * Writes small script files into a temporary folder, builds a Script from the path and looks
 * either at the lines that Next hands out one by one or at the error thrown while the Script is
 * built.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "main/driver/script.h"

namespace strivix {
namespace {

using namespace engine;

class ScriptTest : public testing::Test {
protected:
    Path Write(const std::string& name, std::string_view text) {
        const Path file = folder / name;
        EXPECT_TRUE(WriteFile(file, text));
        return file;
    }

    static std::vector<std::string> Lines(Script script) {
        std::vector<std::string> lines;
        while (const auto line = script.Next()) lines.push_back(line->text);
        return lines;
    }

    TemporaryFolder folder;
};

TEST_F(ScriptTest, ARepeatRunsItsLinesForEachValueIncludesAndInnerRepeatsToo) {
    Write("steps.drive", "focus off\nfocus on\n");
    const Path script = Write("main.drive",
                              "until Dashboard\n"
                              "repeat t 0 0.3 0.1\n"
                              "  wait {t}\n"
                              "  include steps.drive\n"
                              "  repeat n 1 2 1\n"
                              "    expect match /half == {n} # {t}\n"
                              "  end\n"
                              "end\n"
                              "tap Resume\n");
    const std::vector<std::string> lines = Lines(Script(script.string()));
    // The first and last lines stand outside the repeat. Each of the values 0, 0.1, 0.2 and 0.3
    // gives one wait, two included lines and two expects, so value number k starts at index 1 +
    // 5k: 0.1 at 6 and 0.3 at 16.
    ASSERT_EQ(lines.size(), 2u + 4 * 5);
    EXPECT_EQ(lines[1], "wait 0");
    EXPECT_EQ(lines[4], "expect match /half == 1 # 0");
    EXPECT_EQ(lines[5], "expect match /half == 2 # 0");
    EXPECT_EQ(lines[6], "wait 0.1");
    EXPECT_EQ(lines[16], "wait 0.3");  // The last value is not lost to the sum of steps.
    EXPECT_EQ(lines.back(), "tap Resume");
}

TEST_F(ScriptTest, ARepeatWrittenWrongIsRefusedWithItsPlace) {
    // In order: a repeat left open, an end with nothing to close, a missing step, a step of zero,
    // a bound that is no number, and a range of 1e10 rounds.
    for (const char* wrong : {"repeat t 0 1 0.1\nwait {t}\n", "wait 1\nend\n", "repeat t 0 1\nend\n",
                              "repeat t 0 1 0\nend\n", "repeat t 0 one 1\nend\n", "repeat t 0 1e9 0.1\nend\n"}) {
        const Path script = Write("wrong.drive", wrong);
        try {
            Script{script.string()};
            ADD_FAILURE() << wrong;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("wrong.drive:")) << wrong;
        }
    }
}

}  // namespace
}  // namespace strivix
