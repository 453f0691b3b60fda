/*
 * Finds the reflection probe beside it and passes its baked texture through; without a probe,
 * reading gives null and writing does nothing.
 */
#include "world/render/ReflectionProbeInfo.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ReflectionProbe.h"

void ReflectionProbeInfo::Awake() { _ReflectionProbe = sceneObject()->GetComponent<engine::ReflectionProbe>(); }
// Repeats the lookup, so a probe added between Awake() and Start() is found too.
void ReflectionProbeInfo::Start() { _ReflectionProbe = sceneObject()->GetComponent<engine::ReflectionProbe>(); }

engine::Object* ReflectionProbeInfo::Tex0() const {
  const engine::ReflectionProbe* probe = _ReflectionProbe.Get();
  return probe ? probe->bakedTexture() : nullptr;
}

void ReflectionProbeInfo::SetTex0(engine::Object* texture) {
  if (engine::ReflectionProbe* probe = _ReflectionProbe.Get()) probe->SetBakedTexture(texture);
}
