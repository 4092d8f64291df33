/*
 * Tests how JSON content becomes objects, and how mistakes in it are reported. Files are added in
 * memory under the folders where content is looked up, then either spawned and inspected through
 * Probe components or handed to ContentCheck, whose messages are searched for the expected text.
 * The last test mounts a real folder instead.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/scene/content_check.h"
#include "engine/scene/probe.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Gives each test a style that builds on another and a template with two parameters. The
// template's Probe takes its style first and its own fields over it.
class Templates : public WorldTest {
protected:
    Templates() {
        // "loud" inherits the number 7 and the text from "plain" and adds lime at half opacity.
        Content::AddFile("styles/test.json", R"({"colors": {"lime": "#00FF00"},
            "styles": {"plain": {"number": 7, "text": "plain"}, "loud": {"style": "plain", "color": "lime/0.5"}}})");
        // "number" defaults to null, which leaves the field to the style, while "${title}!" is
        // filled in within a longer text. "Caption" is found by name although it sits a level
        // deeper, inside "Box".
        Content::AddFile("templates/test/row.json", R"({"parameters": {"title": "untitled", "number": null},
            "Probe": {"partner": "Caption", "style": "loud", "number": "$number"},
            "children": [{"name": "Box", "children": [{"name": "Caption", "Probe": {"text": "${title}!"}}]},
                         {"name": "Badge"}]})");
    }
};

TEST_F(Templates, NestWithParametersStylesOverridesAndRepeats) {
    // The repeat list makes one row per entry, and {i} counts from 0, giving "Row0" and "Row1".
    // "Row1/Caption" leaves out the "Box" between them, and "Extra" exists only through the second
    // row's override.
    const auto list = Spawn(R"({"layer": "Menu", "Probe": {"others": ["Row1/Caption", "Extra"]}, "children": [
        {"name": "Row{i}", "template": "test/row", "repeat": [{}, {"with": {"title": "second", "number": 2},
         "overrides": {"Badge": null, "Caption": {"Probe": {"number": 3}, "children": [{"name": "Extra"}]}}}]}]})");
    const auto first = list->FindChild("Row0")->Get<Probe>();
    const auto second = list->FindChild("Row1")->Get<Probe>();

    // No number was passed, so the style's 7 stands; the second row passes 2, which wins over the
    // style.
    EXPECT_EQ(first->number, 7);
    EXPECT_EQ(first->color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(first->partner->text, "untitled!");
    EXPECT_EQ(second->number, 2);
    EXPECT_EQ(second->partner->text, "second!");
    // The override changes the number and adds a child, yet the text from the template stays
    // "second!".
    EXPECT_EQ(second->partner->number, 3);
    EXPECT_FALSE(second->Self()->FindChild("Badge"));
    EXPECT_EQ(list->Get<Probe>()->others, (std::vector{second->partner->Self(), second->partner->Self()->Child(0)}));
    // The layer is set on the list alone and reaches the caption three levels below.
    EXPECT_EQ(second->partner->Self()->GetLayer().Name(), "Menu");
}

TEST_F(Templates, ShareDataFilesAndBindCallsThatCodeCannotClear) {
    Content::AddFile("data/test/fast.json", R"({"speed": 9})");
    const auto root = Spawn(R"({"name": "a", "Probe": {"tuning": "test/fast",
        "onPoke": {"target": "b", "method": "Note", "argument": "poked"}},
        "children": [{"name": "b", "Probe": {"tuning": "test/fast"}}]})");
    const auto probe = root->Get<Probe>();
    probe->onPoke.Add([] { Probe::trace += "cleared"; });
    // Clear drops the listener that code added, but the call bound in the JSON stays, so the trace
    // holds "b.poked " and no "cleared".
    probe->onPoke.Clear();
    Probe::TakeTrace();
    probe->onPoke.Raise();

    EXPECT_EQ(Probe::TakeTrace(), "b.poked ");
    EXPECT_EQ(probe->tuning->speed, 9);
    // Both probes name the same key, and their handles must compare equal.
    EXPECT_EQ(probe->tuning, root->Child(0)->Get<Probe>()->tuning);
}

TEST_F(Templates, TheCheckNamesTheFileAndPlaceOfEachMistake) {
    Content::AddFile("data/test/typo.json", R"({"sped": 9})");
    Content::AddFile("templates/test/loop.json", R"({"template": "test/loop"})");
    // Each pair holds a fragment for the object "Top" and a part of the message it must cause. A
    // fragment may break a name, a type, a reference or the JSON itself.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Prob": {})", "Top: Prob: unknown component"},
        {R"("Probe": {"numbr": 1})", "Top: Probe: unknown field \"numbr\""},
        {R"("positon": [0, 0, 0])", "unknown field \"positon\""},
        {R"("Probe": {"number": "one"})", "Top: Probe.number: expected a whole number"},
        {R"("Probe": {"others": [".", "Nobody"]})", "Top: Probe.others[1]: \"Nobody\" leads nowhere"},
        {R"("Probe": {"partner": "Plain"}, "children": [{"name": "Plain"}])", "Top/Plain has no Probe"},
        {R"("Probe": {"partner": "Caption"}, "children": [{"template": "test/row", "repeat": 2}])", "could be"},
        {R"("Probe": {"onPoke": ".Nte"})", "Probe.onPoke[0]: Top has no"},
        {R"("Probe": {"picture": "test/none"})", "there is no picture \"test/none\""},
        {R"("Probe": {"color": "mauve"})", "unknown colour \"mauve\""},
        {R"("Probe": {"style": "quiet"})", "no usable style \"quiet\""},
        {R"("Probe": {"tuning": "test/typo"})", "data/test/typo.json: unknown field \"sped\""},
        {R"("template": "test/none")", "templates/test/none.json: no such file"},
        {R"("template": "test/loop")", "contains itself"},
        {R"("template": "test/row", "with": {"titel": "x"})", "no parameter \"titel\""},
        {R"("template": "test/row", "overrides": {"Nobody": {}})", "the override \"Nobody\" matches 0"},
        {R"("active": tru)", "line 1"},
    };
    // Each fragment gets a scene of its own, so a message can be tied to its case by file name.
    for (size_t i = 0; i < std::size(cases); ++i) {
        Content::AddFile("scenes/Case" + std::to_string(i) + ".json",
                         R"({"objects": [{"name": "Top", )" + cases[i].first + "}]}");
    }
    // "Sound" here means faultless: this scene uses the template correctly and must cause no
    // message.
    Content::AddFile("scenes/Sound.json", R"({"objects": [{"template": "test/row"}]})");
    // Three mistakes in one list: a file that is not there, an id used twice, and a second id for
    // a file already in use.
    Content::AddFile("audio/test.json", R"({"category": "SFX", "items": [{"id": "Tap", "file": "sounds/none.wav"},
        {"id": "Tap", "file": "sounds/tap.wav"}, {"id": "Knock", "file": "sounds/tap.wav"}]})");
    Content::AddFile("sounds/tap.wav", "");

    const std::vector<std::string> mistakes = ContentCheck().Run();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The ".json" belongs to the match, or "scenes/Case1" would also fit Case10 to Case16. One
        // message must hold both parts, so even a mistake in a data or template file has to name
        // the scene that led to it.
        const auto file = HasSubstr("scenes/Case" + std::to_string(i) + ".json");
        EXPECT_TRUE(testing::Value(mistakes, Contains(AllOf(file, HasSubstr(cases[i].second))))) << cases[i].second;
    }
    EXPECT_TRUE(testing::Value(mistakes, Not(Contains(HasSubstr("scenes/Sound.json")))));
    for (const char* sound :
         {"no file \"sounds/none.wav\"", "\"Tap\" is listed twice", "\"Knock\" plays the file of \"Tap\""}) {
        EXPECT_TRUE(testing::Value(mistakes, Contains(AllOf(HasSubstr("audio/test.json"), HasSubstr(sound))))) << sound;
    }
}

TEST_F(Templates, AKeyCannotLeaveTheContentFolders) {
    const TemporaryFolder folder;
    // The outer file must really be there: were it missing, the last check would pass whatever the
    // key could reach.
    ASSERT_TRUE(WriteFile(folder / "secret.txt", "secret") && WriteFile(folder / "content/open.txt", "open"));
    Content::Mount(folder / "content");

    // Reading a file inside shows that the mount works, so the empty result below comes from the
    // key.
    EXPECT_EQ(Content::ReadFile("open.txt"), "open");
    EXPECT_FALSE(Content::ReadFile("../secret.txt"));
}

}  // namespace
}  // namespace engine
