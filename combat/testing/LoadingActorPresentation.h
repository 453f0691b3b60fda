#pragma once

#include <utility>

#include "engine/core/SceneObject.h"
#include "services/testing/RecordingActorPresentation.h"

namespace combattest {

// The presentation double with the actors' parts loaded (unless a test
// says otherwise) and effects that load at once as empty scene objects.
class LoadingActorPresentation : public RecordingActorPresentation {
 public:
  bool partsLoaded = true;

  bool IsLoadedPartsModel(const MirelActor&) override { return partsLoaded; }
  void PlayAsync(EffectRequest request) override {
    RecordingActorPresentation::PlayAsync(request);
    if (!request.loaded) return;
    engine::SceneObject* obj = engine::SceneObject::Create(request.effectPath);
    engine::SceneObject::Create("child", obj->transform());
    request.loaded(obj);
  }
};

}  // namespace combattest
