/*
 * Builds the scene objects of the ground markers in code and registers one builder function for
 * each template name. The aiming range and the fired range share one function template, which
 * hangs hidden decals under a child and stores them in the range component. The ring and the
 * bottom circle have small builders of their own. Register has to run before any of these names
 * can be built.
 */
#include "combat/range/SkillRangeTemplates.h"

#include <string>

#include "combat/range/DrawRingProjector.h"
#include "combat/range/MirelControlSkillRange.h"
#include "combat/range/MirelFiredSkillRange.h"
#include "combat/range/MirelIndicatorDecal.h"
#include "combat/range/MirelRangeDecal.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace {

// The renderer is added before the decal component, so it is already there when the decal arrives.
// The object starts hidden and stays so until something activates it.
engine::Ref<MirelIndicatorDecal> Decal(const std::string& name, engine::Transform* parent) {
  engine::SceneObject* obj = engine::SceneObject::Create(name, parent);
  obj->AddComponent<engine::MeshRenderer>();
  auto* decal = obj->AddComponent<MirelIndicatorDecal>();
  obj->SetActive(false);
  return engine::Ref<MirelIndicatorDecal>(decal);
}

// Range must be a component with the cache_transform and decal fields filled here and a
// CollectDecals method.
template <typename Range>
void Build(engine::SceneObject& root, const engine::TemplateParams&) {
  engine::SceneObject* cache = engine::SceneObject::Create("cache", root.transform());
  Range* range = root.AddComponent<Range>();
  range->cache_transform = engine::Ref<engine::Transform>(cache->transform());
  range->selfCircleRange = Decal("selfCircle", cache->transform());
  range->circleAngleRange = Decal("circleAngle", cache->transform());
  range->targetCircleRange = Decal("targetCircle", cache->transform());
  range->rectangleRange = Decal("rectangle", cache->transform());
  // Both halves hang under one holder, so moving or turning the holder takes them along together.
  engine::SceneObject* holder = engine::SceneObject::Create("rectangle2", cache->transform());
  range->rectangleRange2 = {Decal("half0", holder->transform()), Decal("half1", holder->transform())};
  // Runs last, when every decal field above is set.
  range->CollectDecals();
}

// A summon's bottom circle: its first child carries the range decal.
void BuildBottomCircle(engine::SceneObject& root, const engine::TemplateParams&) {
  engine::SceneObject* decal = engine::SceneObject::Create("decal", root.transform());
  decal->AddComponent<engine::MeshRenderer>();
  decal->AddComponent<MirelRangeDecal>();
}

// Here the renderer and the projector sit on the root itself, and the root is not hidden by the
// builder.
void BuildRing(engine::SceneObject& root, const engine::TemplateParams&) {
  root.AddComponent<engine::MeshRenderer>();
  root.AddComponent<DrawRingProjector>();
}

}  // namespace

void SkillRangeTemplates::Register() {
  engine::TemplateRegistry::Register(std::string(kRingBuilder), &BuildRing);
  engine::TemplateRegistry::Register(std::string(kControlBuilder), &Build<MirelControlSkillRange>);
  engine::TemplateRegistry::Register(std::string(kFiredBuilder), &Build<MirelFiredSkillRange>);
  engine::TemplateRegistry::Register(std::string(kBottomCircleBuilder), &BuildBottomCircle);
}
