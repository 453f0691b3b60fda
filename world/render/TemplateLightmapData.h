#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector4.h"
#include "engine/render/LightmapSettings.h"
#include "world/render/MirelLightmapTable.h"

namespace engine {
class Object;
class Renderer;
class SceneObject;
}  // namespace engine

// The baked lightmaps a map-piece template carries and where its renderers
// point into them. As an instance appears, its lightmaps join the shared
// table (LIGHTMAP_TABLE) once, its renderers' indices are shifted by the
// table position of its first lightmap, and the scene's lightmaps become
// the table, non-directional.
class TemplateLightmapData : public engine::Behaviour {
 public:
  struct RendererInfo {
    engine::Ref<engine::Renderer> renderer;
    int lightmapIndex = 0;
    engine::Vector4 lightmapOffsetScale{1, 1, 0, 0};
  };

  std::vector<RendererInfo> m_RendererInfo;
  std::vector<engine::Ref<engine::Object>> m_Lightmaps;

  // The shared table, for the run (emptied with the engine's reset).
  static MirelLightmapTable& LIGHTMAP_TABLE();
  // Remembers the scene's lightmaps (the capsule manager's creation).
  static void InitLightmaps();
  // Empties the table and the scene's lightmaps, unless the application
  // is quitting (the capsule manager's creation and destruction).
  static void ClearLightmaps();
  static const std::vector<engine::LightmapData>& sourceLightmapData();
  static void ApplyRendererInfo(engine::SceneObject* owner, const std::vector<RendererInfo>& infos,
                                int lightmapOffsetIndex);
  void ApplyRenderInfoOnlyCurrentCapsule();

 private:
  void Awake() override;
  void OnDestroy() override;
};
