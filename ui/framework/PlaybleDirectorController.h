#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/BaseAnimationController.h"
#include "ui/framework/IUITimelinePlayer.h"

namespace UI::Common {

// Hears a timeline player's stop and reports it; the caller starts the player.
class PlaybleDirectorController : public BaseAnimationController<IUITimelinePlayer> {
 public:
  PlaybleDirectorController(engine::Behaviour* host, engine::SceneObject* findRoot);
  void Play(const AnimationData& data) override;
  void Stop() override;

 private:
  void Unsubscribe();

  engine::Ref<engine::Object> _life;
  engine::EventToken _token;
};

}  // namespace UI::Common
