#pragma once

#include <memory>
#include <vector>

#include "actor/MirelActor.h"
#include "services/SceneLifecycle.h"

class GameEmotionData;
class MirelState;

// The actor states: while an instance lives, every actor made gets its
// model and its states, installed in the order that fixes their indices.
// The models' shared animator controllers load when each play scene
// starts and go with the instance. The client context keeps one for its
// lifetime.
class MirelActorStates final : public MirelActor::StateCommands {
 public:
  MirelActorStates();
  ~MirelActorStates() override;
  MirelActorStates(const MirelActorStates&) = delete;
  MirelActorStates& operator=(const MirelActorStates&) = delete;

  // The model component (made when missing) and the states of one actor.
  static std::vector<std::unique_ptr<MirelState>> Make(MirelActor& actor);

  // Waits (one frame at a time) until the destination portal's capsule has
  // loaded, then jumps; false without a portal.
  bool DoJumpPortal(MirelActor& actor, engine::Ref<engine::Component> destPortalIdent, const engine::Vector3& offset,
                    OnCompleted onCompletedMoveToCapsule) override;
  // A long jump when the flight is long enough for one, else a short one;
  // a zero target is the portal itself.
  void DoJump(MirelActor& actor, engine::Ref<engine::Component> destPortalIdent, const engine::Vector3& target_pos,
              OnCompleted onCompletedMoveToCapsule) override;
  // Nothing for a record without a key, an emotion without its row or an
  // actor whose model has not loaded.
  void DoEmotion(MirelActor& actor, const KVNF::PCEmotion& emotion) override;
  void DoEmotion(MirelActor& actor, EmotionType emotion_type, bool bAnimationEndToIdle, const std::string& play_anim_name,
                 std::function<void()> onEndEvent, float hideTime, int animLock) override;
  bool AddJumpFinishEvent(MirelActor& actor, std::function<void()> onFinish) override;
  bool SkipJumpAfterAction(MirelActor& actor) override;

 private:
  static void PlayEmotionSocketEffect(MirelActor& actor, const GameEmotionData& row);

  SceneLifecycle::Subscription playScene_;
};
