/*
 * Takes one view through loading, saving and hiding a look, which maps a part's id to the chosen
 * variant's name.
 */
#include "avatar/slots/configurable_character_view.h"

#include "engine/render/model.h"
#include "support/game_test.h"

namespace strivix::slots {
namespace {

class SlotViewTest : public GameTest {};

TEST_F(SlotViewTest, LoadsASavedLookAndFallsBackForWhatItLacks) {
    StartAtMenu();
    const auto view = Instantiate<ConfigurableCharacterView>("avatar/slot_view");
    auto& shirts = view->m_UpperbodyList->m_Parts;
    view->Load({{1, "Galaxy"}, {10, "umber"}});
    const ConfigurableCharacterView::Look saved = view->Save();
    EXPECT_EQ(view->Self()->FindChild("UpperBody")->Get<Model>()->Key(), "characters/parts/UpperBody_Galaxy");

    // Id 1 names an unknown variant and id 10 is absent, so each gets its default.
    view->Load({{1, "Withdrawn"}});
    EXPECT_EQ(view->Save().at(1), "Sky");
    EXPECT_EQ(view->Save().at(10), "tan");
    view->Load(saved);
    EXPECT_EQ(view->Save(), saved);

    // With the view's own list at 21 entries, the expected default becomes Galaxy.
    shirts.resize(21, shirts.back());
    view->Load({});
    EXPECT_EQ(view->Save().at(1), "Galaxy");
    view->UnloadAll();
    EXPECT_FALSE(view->Self()->FindChild("UpperBody")->IsActive());
}

}  // namespace
}  // namespace strivix::slots
