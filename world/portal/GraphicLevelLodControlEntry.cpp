/*
 * Pushes LOD groups towards their coarser levels once, at start, provided there is a play scene,
 * the option asks for it and the graphics level is known and at most 1. Groups already listed are
 * used as they are; only an empty list is filled from the children.
 */
#include "world/portal/GraphicLevelLodControlEntry.h"

#include <algorithm>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Renderer.h"
#include "services/ClientCoreFace.h"
#include "services/SettingsFace.h"

void GraphicLevelLodControlEntry::ForceLowSpec(engine::LODGroup& group) {
  std::vector<engine::LOD> lods = group.GetLODs();
  if (lods.empty()) return;
  const bool hasLevel1 = lods.size() > 1;
  for (const engine::Ref<engine::Renderer>& r : lods[0].renderers) {
    engine::Renderer* renderer = r.Get();
    if (renderer == nullptr) continue;
    // A renderer that level 1 also uses must stay enabled or it would vanish there too: with A and
    // B in level 0 and B in level 1, only A is disabled.
    const bool shared = hasLevel1 && std::any_of(lods[1].renderers.begin(), lods[1].renderers.end(),
                                                 [&](const engine::Ref<engine::Renderer>& o) { return o.Get() == renderer; });
    if (!shared) renderer->SetEnabled(false);
  }
  lods[0].screenRelativeTransitionHeight = 0.999f;
  if (hasLevel1) lods[1].screenRelativeTransitionHeight = 0.05f;
  // The heights were changed in a local list, so they take effect only once it is handed back.
  group.SetLODs(std::move(lods));
  group.RecalculateBounds();
}

void GraphicLevelLodControlEntry::Start() {
  if (!ClientCoreFace::Get().HasPlayScene()) return;
  if (_option != GraphicLevelLodControlEntryOption::FORCE_LOW_SPEC_LOD) return;
  const std::optional<int> level = SettingsFace::Get().GraphicsLevel();
  if (!level || *level > 1) return;
  if (_lODGroups.empty()) {
    for (engine::LODGroup* g : sceneObject()->GetComponentsInChildren<engine::LODGroup>(true)) _lODGroups.emplace_back(g);
  }
  for (const engine::Ref<engine::LODGroup>& g : _lODGroups) {
    if (engine::LODGroup* group = g.Get(); group && group->lodCount() > 0) ForceLowSpec(*group);
  }
}
