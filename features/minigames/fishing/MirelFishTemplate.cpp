/*
 * Puts a child with a FishClipAnimation under the root, where MirelFishActor's search of the
 * children finds it.
 */
#include "features/minigames/fishing/MirelFishTemplate.h"

#include "engine/core/SceneObject.h"
#include "features/minigames/fishing/FishClipAnimation.h"

void MirelFishTemplate::Build(engine::SceneObject& root) {
  auto* clips = engine::SceneObject::Create("model", root.transform())->AddComponent<FishClipAnimation>();
  // The names must match MirelFishActor::m_StrAni.
  clips->clips = {{"ani_swim", {1.0f}},
                  {"ani_jump", {0.8f}},
                  {"ani_splash", {0.6f}},
                  {"ani_scamper", {0.5f}},
                  {"ani_jump_high", {1.2f}}};
}
