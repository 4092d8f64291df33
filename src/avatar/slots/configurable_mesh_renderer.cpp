#include "avatar/slots/configurable_mesh_renderer.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"

namespace strivix::slots {

void ConfigurableMeshRenderer::Init(Ref<Model> renderer, Ref<Object> bones) {
    m_Renderer = renderer;
    skeleton = bones;
    if (renderer) m_DefaultMesh = renderer->Key();
}

void ConfigurableMeshRenderer::Apply(Shared<CharacterViewPartConfig> config, bool useLowPoly) {
    if (config == m_CurrentConfig) return;
    if (!m_Renderer || !config || !config->IsValid()) return ResetToDefault();
    m_CurrentConfig = config;
    // A model is read whole when it is set, so no load is ever in flight: there are no handles to keep or to let
    // go, and a part is shown before this returns. The tints stay on the renderer and dress the new model at once.
    Show(useLowPoly ? config->m_LowPolyMeshReference : config->m_MeshReference);
    SetShown(true);
    OnLoaded.Raise();
}

void ConfigurableMeshRenderer::ResetToDefault() {
    if (std::exchange(m_CurrentConfig, nullptr)) Show(m_DefaultMesh);
    SetShown(false);
}

void ConfigurableMeshRenderer::ApplyColor(Color color, const std::string& colorName) {
    if (m_Renderer) m_Renderer->SetColor(colorName, color);
}

void ConfigurableMeshRenderer::SetShown(bool shown) {
    if (m_Renderer) m_Renderer->Self()->SetActive(shown);
}

void ConfigurableMeshRenderer::Show(const ModelKey& mesh) {
    m_Renderer->SetModel(mesh);
    if (!skeleton) return;
    for (const Ref<MeshRenderer>& each : m_Renderer->Renderers()) each->BindToSkeleton(skeleton);
}

}  // namespace strivix::slots
