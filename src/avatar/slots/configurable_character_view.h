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

    static constexpr char k_SkinColorName[] = "_SkinColor";
    static constexpr char k_HairColorName[] = "_HairColor";
    static constexpr char k_ColorName[] = "_Color";

    void Init();
    void Apply(Shared<CharacterViewPartConfig> part);
    void Apply(Shared<CharacterViewColorConfig> color);
    void ApplySkinTone(Shared<CharacterViewColorConfig> color);
    void ApplyHairColor(Shared<CharacterViewColorConfig> color);
    void ApplyEyeColor(Shared<CharacterViewColorConfig> color);
    /// Back to the slot's default, in the colours in force.
    void ResetToDefault(ViewSlot slot) { Renderer(slot).ResetToDefault(); }
    /// Resets all but the head.
    void UnloadAll();
    void ToggleGloves(bool displayGloves) { Renderer(ViewSlot::Hands).SetShown(displayGloves); }
    void Randomize();
    void PlayAnimation(const std::string& id);

    Look Save() const;
    /// From the view's own lists. What the look does not name, or the lists lack, falls back to a list's first entry.
    void Load(const Look& look);
    /// A slot without a list goes back to its default.
    void Load(const Look& look, Shared<CharacterViewPartList> hairList, Shared<CharacterViewPartList> beardList,
              Shared<CharacterViewPartList> upperbodyList, Shared<CharacterViewPartList> lowerbodyList,
              Shared<CharacterViewPartList> shoesList, Shared<CharacterViewPartList> handsList,
              Shared<CharacterViewColorList> skinColorList, Shared<CharacterViewColorList> hairColorList,
              Shared<CharacterViewColorList> eyeColorList);

    void Describe(Description& description) override;

    // What there is to choose from. There is no list for the head.
    Shared<CharacterViewPartList> m_HairList, m_BeardList, m_UpperbodyList, m_LowerbodyList, m_ShoesList, m_HandsList;
    Shared<CharacterViewColorList> m_SkinColorList, m_HairColorList, m_EyeColorList;

private:
    void OnCreate() override { Init(); }

    ConfigurableMeshRenderer& Renderer(ViewSlot slot) { return renderers.at(static_cast<size_t>(slot)); }
    void LoadPart(ViewSlot slot, const std::string& name, const Shared<CharacterViewPartList>& list);
    void LoadColor(ColorSlot slot, const std::string& name, const Shared<CharacterViewColorList>& list);

    Ref<Animator> m_Animator;
    Ref<Object> skeleton;
    Ref<Model> m_HeadRenderer, m_UpperBodyRenderer, m_LowerBodyRenderer, m_HandsRenderer, m_ShoesRenderer,
        m_HairRenderer, m_BeardRenderer;
    bool switchShadersOnApply = false;  ///< Shows the low-poly meshes.

    std::array<ConfigurableMeshRenderer, 7> renderers;  ///< By slot.
    // The colours in force, which every part takes as it arrives.
    Shared<CharacterViewColorConfig> m_CurrentHairColorConfig, m_CurrentSkinColorConfig, m_CurrentEyeColorConfig;
    bool m_Initted = false;
};

}  // namespace strivix::slots
