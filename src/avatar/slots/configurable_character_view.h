#pragma once

#include <array>
#include <map>

#include "avatar/slots/configurable_mesh_renderer.h"

namespace strivix::slots {

/// Dresses a character from designers' lists, without the item catalogue or the save.
class ConfigurableCharacterView : public Component {
public:
    /// Names of parts and colours, by the number of their ViewSlot or ColorSlot.
    using Look = std::map<int, std::string>;

    /// What there is to choose from, at most one list for each slot. There is none for the head.
    struct Wardrobe {
        std::vector<CharacterViewPartList> parts;
        std::vector<CharacterViewColorList> colors;
        ENGINE_RECORD(parts, colors)
    };

    void Init();
    void Apply(Shared<CharacterViewPartConfig> part);
    void Apply(Shared<CharacterViewColorConfig> color) { ApplyColor(color->m_Slot, color); }
    void ApplySkinTone(Shared<CharacterViewColorConfig> color) { ApplyColor(ColorSlot::Skin, color); }
    void ApplyHairColor(Shared<CharacterViewColorConfig> color) { ApplyColor(ColorSlot::Hair, color); }
    void ApplyEyeColor(Shared<CharacterViewColorConfig> color) { ApplyColor(ColorSlot::Eyes, color); }
    void ResetToDefault(ViewSlot slot) { Renderer(slot).ResetToDefault(); }
    /// Resets all but the head.
    void UnloadAll();
    void ToggleGloves(bool displayGloves) { Renderer(ViewSlot::Hands).SetShown(displayGloves); }
    void Randomize();
    void PlayAnimation(const std::string& id);

    Look Save() const;
    /// What the look does not name, or the lists lack, falls back to a list's first entry.
    void Load(const Look& look);
    void Load(const Look& look, const Wardrobe& from);

    void Describe(Description& description) override;

    Wardrobe wardrobe;

private:
    void OnCreate() override { Init(); }

    ConfigurableMeshRenderer& Renderer(ViewSlot slot) { return renderers.at(static_cast<size_t>(slot)); }
    void ApplyColor(ColorSlot slot, Shared<CharacterViewColorConfig> color);
    void LoadPart(ViewSlot slot, const std::string& name, const Wardrobe& from);

    Ref<Animator> m_Animator;
    Ref<Object> skeleton;
    Ref<Model> m_HeadRenderer, m_UpperBodyRenderer, m_LowerBodyRenderer, m_HandsRenderer, m_ShoesRenderer,
        m_HairRenderer, m_BeardRenderer;
    bool switchShadersOnApply = false;  ///< Shows the low-poly meshes.

    std::array<ConfigurableMeshRenderer, 7> renderers;  ///< By slot.
    std::map<ColorSlot, Shared<CharacterViewColorConfig>> currentColors;
    bool m_Initted = false;
};

}  // namespace strivix::slots
