#pragma once

// The looks' tests: the local player spawned with its sample model in and
// its animator up, its looks and model assets at hand, and the caps, the
// effect player and the timers cleared after each test. Header-only.

#include "actor/presentation/MirelActorAsset.h"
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
#include "actor/MirelControlActor.h"

namespace presentation_test {

class LooksTestBed : public PresentationTestBed {
 protected:
  void TearDown() override {
    MirelLimitCount::ReleaseDefault();
    MirelEffect::ClearVariablesSingleton();
    MirelTimerEvent::ClearVariables();
    PresentationTestBed::TearDown();
  }

  MirelModelLooks& LoadedLooks() {
    self = SpawnSelf();
    EXPECT_TRUE(FramesUntil([&] { return self->Model().IsLoadedBaseModel(); }));
    // The animator comes in with the model's first update.
    EXPECT_TRUE(FramesUntil([&] { return Model().ModelAssetBundle().IsLoadAnimator(); }));
    return *self->sceneObject()->GetComponent<MirelModelLooks>();
  }
  MirelModelAssets& Model() { return *MirelActorPresentation::FindModel(*self); }
  // The value the first shown part carries for a property (its own
  // material copy, or its renderer's block).
  float Shown(const char* property) {
    MirelActorAsset* asset = Model().ModelAssetBundle().GetActivedModelAsset().front();
    if (engine::Material* material = asset->instanceMaterial()) return material->GetFloat(property);
    engine::MaterialPropertyBlock block;
    asset->renderer()->GetPropertyBlock(block);
    return block.GetFloat(property);
  }

  MirelActorStates states;
  MirelControlActor* self = nullptr;
};

}  // namespace presentation_test
