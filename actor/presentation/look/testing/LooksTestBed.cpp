/*
 * Brings up the player that the looks' tests work on and clears shared state after each test.
 * LoadedLooks has to run first, since it sets `self`, which Model() and, through it, Shown()
 * dereference.
 */
#include "actor/presentation/look/testing/LooksTestBed.h"

#include "actor/MirelControlActor.h"
#include "actor/presentation/MirelActorAsset.h"
#include "actor/presentation/MirelActorPresentation.h"
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/effect/MirelEffect.h"
#include "actor/presentation/effect/MirelLimitCount.h"
#include "actor/presentation/look/MirelModelLooks.h"
#include "actor/presentation/testing/PresentationTestBed.h"
#include "actor/state/MirelActorStates.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "util/MirelTimerEvent.h"

namespace presentation_test {

// The actors' states the spawned player runs.
struct LooksTestBed::Doubles {
  MirelActorStates states;
};

LooksTestBed::LooksTestBed() : doubles_(std::make_unique<Doubles>()) {}

// Defined here, where Doubles is complete; the unique_ptr in the header could not delete a type
// that is only declared.
LooksTestBed::~LooksTestBed() = default;

void LooksTestBed::TearDown() {
  // These three are static calls on state that would outlive the fixture and reach the next test;
  // they run before the base bed is taken down.
  MirelLimitCount::ReleaseDefault();
  MirelEffect::ClearVariablesSingleton();
  MirelTimerEvent::ClearVariables();
  PresentationTestBed::TearDown();
}

MirelModelLooks& LooksTestBed::LoadedLooks() {
  self = SpawnSelf();
  EXPECT_TRUE(FramesUntil([&] { return self->Model().IsLoadedBaseModel(); }));
  // The animator comes in with the model's first update.
  EXPECT_TRUE(FramesUntil([&] { return Model().ModelAssetBundle().IsLoadAnimator(); }));
  return *self->sceneObject()->GetComponent<MirelModelLooks>();
}

MirelModelAssets& LooksTestBed::Model() {
  return *MirelActorPresentation::FindModel(*self);
}

float LooksTestBed::Shown(const char* property) {
  // Needs at least one active part, as front() on an empty list is undefined.
  MirelActorAsset* asset = Model().ModelAssetBundle().GetActivedModelAsset().front();
  // A part's own material copy takes precedence; the property block is read only when there is
  // none.
  if (engine::Material* material = asset->instanceMaterial()) return material->GetFloat(property);
  engine::MaterialPropertyBlock block;
  asset->renderer()->GetPropertyBlock(block);
  return block.GetFloat(property);
}

}  // namespace presentation_test
