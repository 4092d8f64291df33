#pragma once

#include "avatar/slots/character_view_records.h"

namespace strivix::slots {

/// One slot of a ConfigurableCharacterView: a fixed object whose model is swapped. Without one it does nothing.
class ConfigurableMeshRenderer {
public:
    /// Takes the present model as the default.
    void Init(Ref<Model> renderer, Ref<Object> skeleton);
    /// A missing or invalid part resets the slot.
    void Apply(Shared<CharacterViewPartConfig> config, bool useLowPoly);
    /// Back to the default model, hidden.
    void ResetToDefault();
    /// These colours stay for later parts too.
    void ApplyColor(Color color, const std::string& colorName);
    /// The main colour of whatever the slot shows, now and later.
    void OverrideColor(Color color) { ApplyColor(color, "_Color"); }
    void SetShown(bool shown);

    /// Empty without a part.
    std::string GetCurrentPartID() const { return m_CurrentConfig ? m_CurrentConfig->name : ""; }
    Ref<Model> Renderer() const { return m_Renderer; }

    Event<> OnLoaded;

private:
    void Show(const ModelKey& mesh);

    Ref<Model> m_Renderer;
    Ref<Object> skeleton;
    ModelKey m_DefaultMesh;
    Shared<CharacterViewPartConfig> m_CurrentConfig;
};

}  // namespace strivix::slots
