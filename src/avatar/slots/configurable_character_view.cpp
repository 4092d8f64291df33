/*
 * Dresses a character in swappable parts and colours, and turns that look into a saved map and
 * back. Init ties one renderer to each ViewSlot; Apply then sends a part to the renderer of its
 * slot, and a skin or hair colour to them all. Save writes the names of the current parts and
 * colours into a Look, and Load finds those names again in the designers' lists, with a fallback
 * for names that match nothing. The head is left out of saving, loading and unloading parts.
 */
#include "avatar/slots/configurable_character_view.h"

#include "app/records/find_by.h"
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/description.h"

namespace strivix::slots {
namespace {

/// The fallback of a list of shirts that is long enough to have it.
constexpr size_t kDefaultUpperBody = 20;
/// Among the head's meshes.
constexpr size_t kEyesMesh = 1;

std::string NameIn(const ConfigurableCharacterView::Look& look, auto slot) {
    const auto entry = look.find(static_cast<int>(slot));
    return entry == look.end() ? "" : entry->second;
}

std::string NameOf(const Shared<CharacterViewColorConfig>& color) {
    // Null until a first colour of that slot has been applied.
    return color ? color->name : "";
}

}  // namespace

ENGINE_COMPONENT(ConfigurableCharacterView);

void ConfigurableCharacterView::Describe(Description& description) {
    ENGINE_FIELDS(description, m_Animator, skeleton, m_HeadRenderer, m_UpperBodyRenderer, m_LowerBodyRenderer,
                  m_HandsRenderer, m_ShoesRenderer, m_HairRenderer, m_BeardRenderer, switchShadersOnApply);
    ENGINE_FIELDS(description, m_HairList, m_BeardList, m_UpperbodyList, m_LowerbodyList, m_ShoesList, m_HandsList,
                  m_SkinColorList, m_HairColorList, m_EyeColorList);
    ENGINE_METHOD(description, Randomize);
    ENGINE_METHOD(description, ToggleGloves);
    ENGINE_METHOD(description, PlayAnimation);
    ENGINE_METHOD(description, UnloadAll);
}

void ConfigurableCharacterView::Init() {
    // Load calls Init every time; the flag lets only the first call through, so the renderers are
    // tied to their models once.
    if (std::exchange(m_Initted, true)) return;
    if (!m_Animator) m_Animator = Self()->Get<Animator>();
    // Must keep the order of ViewSlot, head first and beard last, because the loop's index is the
    // slot's number. Save picks its renderers by that same number.
    const std::array models{m_HeadRenderer,  m_UpperBodyRenderer, m_LowerBodyRenderer, m_HandsRenderer,
                            m_ShoesRenderer, m_HairRenderer,      m_BeardRenderer};
    for (size_t slot = 0; slot < models.size(); ++slot) renderers[slot].Init(models[slot], skeleton);
}

// ---- Parts and colours

void ConfigurableCharacterView::Apply(Shared<CharacterViewPartConfig> part) {
    // Hair passes its core colour to the beard's renderer, so the beard follows a change of hair
    // without a change of its own part.
    if (part->m_Slot == ViewSlot::Hair) Renderer(ViewSlot::Beard).OverrideColor(part->CoreColor());
    Renderer(part->m_Slot).Apply(part, switchShadersOnApply);
}

void ConfigurableCharacterView::Apply(Shared<CharacterViewColorConfig> color) {
    // The colour's own slot picks the method; a colour of any further slot is ignored.
    if (color->m_Slot == ColorSlot::Eyes) return ApplyEyeColor(color);
    if (color->m_Slot == ColorSlot::Hair) return ApplyHairColor(color);
    if (color->m_Slot == ColorSlot::Skin) ApplySkinTone(color);
}

/// The renderers keep a colour for the parts that they show later.
void ConfigurableCharacterView::ApplySkinTone(Shared<CharacterViewColorConfig> color) {
    m_CurrentSkinColorConfig = color;
    for (ConfigurableMeshRenderer& each : renderers) each.ApplyColor(color->m_Color, k_SkinColorName);
}

void ConfigurableCharacterView::ApplyHairColor(Shared<CharacterViewColorConfig> color) {
    m_CurrentHairColorConfig = color;
    for (ConfigurableMeshRenderer& each : renderers) each.ApplyColor(color->m_Color, k_HairColorName);
}

void ConfigurableCharacterView::ApplyEyeColor(Shared<CharacterViewColorConfig> color) {
    m_CurrentEyeColorConfig = color;
    // Unlike skin and hair, the eye colour bypasses the renderers array and is set straight on the
    // head's second mesh. A head with a single mesh is left alone, yet the colour stays remembered
    // for Save.
    if (m_HeadRenderer && m_HeadRenderer->Renderers().size() > kEyesMesh)
        m_HeadRenderer->Renderers()[kEyesMesh]->SetColor(k_ColorName, color->m_Color);
}

void ConfigurableCharacterView::UnloadAll() {
    // The head is not in this list, so it stays, and the current colours stay remembered too.
    for (const ViewSlot slot : {ViewSlot::Hair, ViewSlot::Beard, ViewSlot::UpperBody, ViewSlot::LowerBody,
                                ViewSlot::Shoes, ViewSlot::Hands}) {
        ResetToDefault(slot);
    }
}

void ConfigurableCharacterView::Randomize() {
    const auto any = [](const auto& choices) { return choices[Random().Range(0, static_cast<int>(choices.size()))]; };
    if (m_SkinColorList && !m_SkinColorList->m_Colors.empty()) Apply(any(m_SkinColorList->m_Colors));
    // Hair comes before beard, so the beard's renderer has its new colour before its new part. A
    // missing or empty list leaves its slot as it was.
    for (const auto& list : {m_HairList, m_BeardList, m_UpperbodyList, m_LowerbodyList, m_ShoesList, m_HandsList}) {
        if (list && !list->m_Parts.empty()) Apply(any(list->m_Parts));
    }
}

void ConfigurableCharacterView::PlayAnimation(const std::string& id) {
    if (m_Animator) m_Animator->SetTrigger(id);
}

// ---- Looks

ConfigurableCharacterView::Look ConfigurableCharacterView::Save() const {
    Look look;
    for (const ViewSlot slot : {ViewSlot::Hair, ViewSlot::Beard, ViewSlot::UpperBody, ViewSlot::LowerBody,
                                ViewSlot::Shoes, ViewSlot::Hands}) {
        look[static_cast<int>(slot)] = renderers[static_cast<size_t>(slot)].GetCurrentPartID();
    }
    // Parts and colours share this one map under their slot numbers, so a saved ViewSlot and a
    // ColorSlot must not have the same number, or one would overwrite the other.
    look[static_cast<int>(ColorSlot::Skin)] = NameOf(m_CurrentSkinColorConfig);
    look[static_cast<int>(ColorSlot::Hair)] = NameOf(m_CurrentHairColorConfig);
    look[static_cast<int>(ColorSlot::Eyes)] = NameOf(m_CurrentEyeColorConfig);
    return look;
}

void ConfigurableCharacterView::Load(const Look& look) {
    XDebug::Log("Load Avatar Config", Mask::Game);
    Load(look, m_HairList, m_BeardList, m_UpperbodyList, m_LowerbodyList, m_ShoesList, m_HandsList, m_SkinColorList,
         m_HairColorList, m_EyeColorList);
}

void ConfigurableCharacterView::Load(const Look& look, Shared<CharacterViewPartList> hairList,
                                     Shared<CharacterViewPartList> beardList,
                                     Shared<CharacterViewPartList> upperbodyList,
                                     Shared<CharacterViewPartList> lowerbodyList,
                                     Shared<CharacterViewPartList> shoesList, Shared<CharacterViewPartList> handsList,
                                     Shared<CharacterViewColorList> skinColorList,
                                     Shared<CharacterViewColorList> hairColorList,
                                     Shared<CharacterViewColorList> eyeColorList) {
    Init();
    const std::array<std::pair<ViewSlot, const Shared<CharacterViewPartList>*>, 6> parts{
        {{ViewSlot::Hair, &hairList},
         {ViewSlot::Beard, &beardList},
         {ViewSlot::UpperBody, &upperbodyList},
         {ViewSlot::LowerBody, &lowerbodyList},
         {ViewSlot::Shoes, &shoesList},
         {ViewSlot::Hands, &handsList}}};
    for (const auto& [slot, list] : parts) LoadPart(slot, NameIn(look, slot), *list);
    // Colours follow the parts, so the saved hair colour is applied after the core colour that a
    // hair part gives the beard.
    LoadColor(ColorSlot::Hair, NameIn(look, ColorSlot::Hair), hairColorList);
    LoadColor(ColorSlot::Skin, NameIn(look, ColorSlot::Skin), skinColorList);
    LoadColor(ColorSlot::Eyes, NameIn(look, ColorSlot::Eyes), eyeColorList);
}

void ConfigurableCharacterView::LoadPart(ViewSlot slot, const std::string& name,
                                         const Shared<CharacterViewPartList>& list) {
    if (!list || list->m_Parts.empty()) return ResetToDefault(slot);
    const auto& parts = list->m_Parts;
    const auto named = FindBy(parts, &CharacterViewPartConfig::name, name);
    const bool hasDefaultShirt = slot == ViewSlot::UpperBody && parts.size() > kDefaultUpperBody;
    // A name that no part has still dresses the slot. With 21 shirts the fallback is index 20, the
    // last one; with 20 shirts that index does not exist, so index 0 is used, as in the other
    // slots.
    Apply(named ? named : parts[hasDefaultShirt ? kDefaultUpperBody : 0]);
}

void ConfigurableCharacterView::LoadColor(ColorSlot slot, const std::string& name,
                                          const Shared<CharacterViewColorList>& list) {
    // Unlike a missing part list, which resets its slot, a missing colour list changes nothing.
    if (!list || list->m_Colors.empty()) return;
    const auto named = FindBy(list->m_Colors, &CharacterViewColorConfig::name, name);
    Shared<CharacterViewColorConfig> color = named ? named : list->m_Colors.front();
    // The slot asked for decides here, not the colour's own m_Slot as in Apply.
    if (slot == ColorSlot::Hair) ApplyHairColor(color);
    if (slot == ColorSlot::Skin) ApplySkinTone(color);
    if (slot == ColorSlot::Eyes) ApplyEyeColor(color);
}

}  // namespace strivix::slots
