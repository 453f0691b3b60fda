#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/timeline/PlayableDirector.h"
#include "ui/framework/BaseAnimationController.h"

namespace UI::Common {

// Hears a timeline director's stop and reports it; the caller starts the
// director.
class PlaybleDirectorController : public BaseAnimationController<engine::PlayableDirector> {
 public:
  PlaybleDirectorController(engine::Behaviour* host, engine::SceneObject* findRoot);
  void Play(const AnimationData& data) override;
  void Stop() override;

 private:
  void Unsubscribe();

  engine::Ref<engine::PlayableDirector> _life;
  engine::EventToken _token;
};

}  // namespace UI::Common
