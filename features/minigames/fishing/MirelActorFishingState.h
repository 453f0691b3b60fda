#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "actor/state/MirelActorState.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "features/minigames/fishing/DataFish.h"
#include "features/minigames/fishing/FISHING_STATE.h"

// The fishing of an actor: five animation steps on its model (cast start,
// waiting, the skill's ready, cast and fire, each as long as its clip), and
// a fish chosen at random from the list, loaded by its address and shown
// with a MirelFishActor while the state lasts.
class MirelActorFishingState : public MirelActorState {
 public:
  MirelActorFishingState(int stateKey, MirelActor& actor);
  ~MirelActorFishingState() override;

  void EnterState() override;
  void UpdateState(float fDelta) override;
  void LeaveState() override;

  void ChangeState(FISHING_STATE state);
  FISHING_STATE GetCurState() const { return m_CurState; }
  // The loaded fish: kept when the state is still on and has no fish yet,
  // else dropped.
  void OnLoadFish(engine::SceneObject* fish);

  std::vector<DataFish> m_listFishData;
  DataFish m_FishData;
  float m_Time = 0.0f;
  float m_DurationAni = 0.0f;
  engine::Ref<engine::SceneObject> m_Fish;
  FISHING_STATE m_CurState = FISHING_STATE::INVALID;

  // The clip each step plays, by FISHING_STATE.
  static const std::array<std::string, 5> kStepClips;

 private:
  void EnterStep(FISHING_STATE state);
  void UpdateStep(float fDelta);

  // Lets a load that returns after this state is gone find nothing.
  std::shared_ptr<MirelActorFishingState*> self_;
};
