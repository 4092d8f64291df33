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

constexpr std::array kListedSlots{ViewSlot::Hair,      ViewSlot::Beard, ViewSlot::UpperBody,
                                  ViewSlot::LowerBody, ViewSlot::Shoes, ViewSlot::Hands};
constexpr std::array kColorSlots{ColorSlot::Hair, ColorSlot::Skin, ColorSlot::Eyes};
/// The fallback of a list of shirts that is long enough to have it.
constexpr size_t kDefaultUpperBody = 20;
/// Among the head's meshes.
constexpr size_t kEyesMesh = 1;

std::vector<Shared<CharacterViewPartConfig>> PartsOf(const ConfigurableCharacterView::Wardrobe& wardrobe,
                                                     ViewSlot slot) {
    const auto list = std::ranges::find(wardrobe.parts, slot, &CharacterViewPartList::m_Slot);
    if (list == wardrobe.parts.end()) return {};
    return list->m_Parts;
}

std::vector<Shared<CharacterViewColorConfig>> ColorsOf(const ConfigurableCharacterView::Wardrobe& wardrobe,
                                                       ColorSlot slot) {
    const auto list = std::ranges::find(wardrobe.colors, slot, &CharacterViewColorList::m_Slot);
    if (list == wardrobe.colors.end()) return {};
    return list->m_Colors;
}

std::string NameIn(const ConfigurableCharacterView::Look& look, auto slot) {
    const auto entry = look.find(static_cast<int>(slot));
    return entry == look.end() ? "" : entry->second;
}

}  // namespace

ENGINE_COMPONENT(ConfigurableCharacterView);

void ConfigurableCharacterView::Describe(Description& description) {
    ENGINE_FIELDS(description, m_Animator, skeleton, m_HeadRenderer, m_UpperBodyRenderer, m_LowerBodyRenderer,
                  m_HandsRenderer, m_ShoesRenderer, m_HairRenderer, m_BeardRenderer, switchShadersOnApply, wardrobe);
    ENGINE_METHOD(description, Randomize);
    ENGINE_METHOD(description, ToggleGloves);
    ENGINE_METHOD(description, PlayAnimation);
    ENGINE_METHOD(description, UnloadAll);
}

void ConfigurableCharacterView::Init() {
    if (std::exchange(m_Initted, true)) return;
    if (!m_Animator) m_Animator = Self()->Get<Animator>();
    const std::array models{m_HeadRenderer,  m_UpperBodyRenderer, m_LowerBodyRenderer, m_HandsRenderer,
                            m_ShoesRenderer, m_HairRenderer,      m_BeardRenderer};
    for (size_t slot = 0; slot < models.size(); ++slot) renderers[slot].Init(models[slot], skeleton);
}

void ConfigurableCharacterView::Apply(Shared<CharacterViewPartConfig> part) {
    if (part->m_Slot == ViewSlot::Hair) Renderer(ViewSlot::Beard).SetOverrideColor(part->m_CoreColor);
    Renderer(part->m_Slot).Apply(part, switchShadersOnApply);
}

void ConfigurableCharacterView::ApplyColor(ColorSlot slot, Shared<CharacterViewColorConfig> color) {
    currentColors[slot] = color;
    if (slot != ColorSlot::Eyes) {
        for (ConfigurableMeshRenderer& each : renderers)
            each.ApplyColor(color->m_Color, slot == ColorSlot::Hair ? "_HairColor" : "_SkinColor");
    } else if (m_HeadRenderer && m_HeadRenderer->Renderers().size() > kEyesMesh) {
        m_HeadRenderer->Renderers()[kEyesMesh]->SetColor("_Color", color->m_Color);
    }
}

void ConfigurableCharacterView::UnloadAll() {
    for (const ViewSlot slot : kListedSlots) ResetToDefault(slot);
}

void ConfigurableCharacterView::Randomize() {
    const auto applyAny = [this](const auto& choices) {
        if (!choices.empty()) Apply(choices[Random().Range(0, static_cast<int>(choices.size()))]);
    };
    applyAny(ColorsOf(wardrobe, ColorSlot::Skin));
    for (const ViewSlot slot : kListedSlots) applyAny(PartsOf(wardrobe, slot));
}

void ConfigurableCharacterView::PlayAnimation(const std::string& id) {
    if (m_Animator) m_Animator->SetTrigger(id);
}

ConfigurableCharacterView::Look ConfigurableCharacterView::Save() const {
    Look look;
    for (const ViewSlot slot : kListedSlots)
        look[static_cast<int>(slot)] = renderers[static_cast<size_t>(slot)].GetCurrentPartID();
    for (const ColorSlot slot : kColorSlots)
        look[static_cast<int>(slot)] = currentColors.contains(slot) ? currentColors.at(slot)->name : "";
    return look;
}

void ConfigurableCharacterView::Load(const Look& look) {
    XDebug::Log("Load Avatar Config", Mask::Game);
    Load(look, wardrobe);
}

void ConfigurableCharacterView::Load(const Look& look, const Wardrobe& from) {
    Init();
    for (const ViewSlot slot : kListedSlots) LoadPart(slot, NameIn(look, slot), from);
    for (const ColorSlot slot : kColorSlots) {
        const auto colors = ColorsOf(from, slot);
        const auto named = FindBy(colors, &CharacterViewColorConfig::name, NameIn(look, slot));
        if (!colors.empty()) ApplyColor(slot, named ? named : colors.front());
    }
}

void ConfigurableCharacterView::LoadPart(ViewSlot slot, const std::string& name, const Wardrobe& from) {
    const auto parts = PartsOf(from, slot);
    if (parts.empty()) return ResetToDefault(slot);
    const auto named = FindBy(parts, &CharacterViewPartConfig::name, name);
    const bool hasDefaultShirt = slot == ViewSlot::UpperBody && parts.size() > kDefaultUpperBody;
    Apply(named ? named : parts[hasDefaultShirt ? kDefaultUpperBody : 0]);
}

}  // namespace strivix::slots
