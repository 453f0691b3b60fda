/*
 * Merges the lightmaps of separately loaded map pieces into the scene's one list. Awake() adds
 * this piece's textures to the shared table, shifts its renderers onto them and then publishes the
 * whole table.
 */
#include "world/render/TemplateLightmapData.h"

#include "engine/core/Object.h"
#include "engine/core/ResettingState.h"
#include "engine/render/Renderer.h"
#include "core/MirelHelper.h"

namespace {

struct LightmapState {
  MirelLightmapTable table;
  std::vector<engine::LightmapData> source;
};

LightmapState& State() { return engine::ResettingState<LightmapState>(); }

// The instance id stands for the texture object itself, not its content. The texture must not be
// null.
int HashOf(const engine::Object* texture) { return texture->GetInstanceID(); }

}  // namespace

MirelLightmapTable& TemplateLightmapData::LIGHTMAP_TABLE() { return State().table; }
const std::vector<engine::LightmapData>& TemplateLightmapData::sourceLightmapData() { return State().source; }

void TemplateLightmapData::InitLightmaps() { State().source = engine::LightmapSettings::lightmaps(); }

void TemplateLightmapData::ClearLightmaps() {
  if (MirelHelper::isApplicationQuit) return;
  State().table.Clear();
  engine::LightmapSettings::SetLightmaps({});
}

void TemplateLightmapData::ApplyRendererInfo(engine::SceneObject*, const std::vector<RendererInfo>& infos,
                                             int lightmapOffsetIndex) {
  for (const RendererInfo& info : infos) {
    engine::Renderer* r = info.renderer.Get();
    if (r == nullptr) continue;
    // Computed from the stored index, not the renderer's current one, so applying twice does not
    // shift twice. With the first lightmap at table position 3, a stored index of 1 becomes 4.
    r->lightmapIndex = lightmapOffsetIndex + info.lightmapIndex;
    r->lightmapScaleOffset = info.lightmapOffsetScale;
  }
}

void TemplateLightmapData::ApplyRenderInfoOnlyCurrentCapsule() { ApplyRendererInfo(sceneObject(), m_RendererInfo, 0); }

void TemplateLightmapData::Awake() {
  if (m_RendererInfo.empty() || m_Lightmaps.empty()) return;
  MirelLightmapTable& table = LIGHTMAP_TABLE();
  for (const engine::Ref<engine::Object>& l : m_Lightmaps) {
    engine::Object* texture = l.Get();
    if (texture && table.GetIndex(HashOf(texture)) == -1) table.Add(HashOf(texture), texture);
  }
  const engine::Object* first = m_Lightmaps[0].Get();
  if (first == nullptr) return;
  // One offset serves all renderers, so it relies on the piece's lightmaps standing in the table
  // in their own order, without gaps.
  ApplyRendererInfo(sceneObject(), m_RendererInfo, table.GetIndex(HashOf(first)));
  engine::LightmapSettings::SetLightmaps(table.ToArray());
  engine::LightmapSettings::SetLightmapsMode(engine::LightmapsMode::NonDirectional);
}

// The table keeps its entries, so indices given to other pieces stay valid.
void TemplateLightmapData::OnDestroy() {
  m_RendererInfo.clear();
  m_Lightmaps.clear();
}
