/*
 * Runs an actor through five timed animation steps while a randomly chosen fish loads beside them.
 * EnterState starts the first step and then requests the fish; UpdateState moves on whenever the
 * current clip's length has passed, and the last step stays until LeaveState. The load's callback
 * holds only a weak pointer to self_, so a fish that arrives after the state's destruction is
 * destroyed instead of delivered.
 */
#include "features/minigames/fishing/MirelActorFishingState.h"

#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/state/MirelModel.h"
#include "engine/math/Random.h"
#include "features/minigames/fishing/MirelFishActor.h"
#include "services/AssetsFace.h"

// Indexed by the FISHING_STATE value, so the order must match the enum, and INVALID (-1) must not
// be used as an index.
const std::array<std::string, 5> MirelActorFishingState::kStepClips = {
    "fishing_start", "fishing_idle", "fishing_skill01_ready", "fishing_skill01_cast", "fishing_skill01_fire"};

MirelActorFishingState::MirelActorFishingState(int stateKey, MirelActor& actor)
    : MirelActorState(stateKey, actor), self_(std::make_shared<MirelActorFishingState*>(this)) {
  const char* fish[][2] = {
      {"연어", "fish_salmon00"},
      {"흰동가리", "fish_anemonefish00"},
      {"고등어", "fish_atlanticmackerel00"},
      {"청새치", "fish_bluemarlin00"},
      {"파랑비늘돔", "fish_blueparrotfish00"},
      {"돌고래", "fish_dolphin00"},
      {"금린 비단잉어", "fish_humanfacecarp00"},
      {"은린 비단잉어", "fish_humanfacecarp01"},
      {"나비고기", "fish_lionfish00"},
      {"스왈로우 테일", "fish_swallowtaildart00"},
      {"노랑살다랭이", "fish_yellowfintuna00"},
  };
  // The model name serves as both folder and file, as in
  // Characters/Fish00/fish_dolphin00/fish_dolphin00.template.
  for (const auto& [name, model] : fish)
    m_listFishData.push_back({name, std::string("Characters/Fish00/") + model + "/" + model + ".template", {}, {}});
}

MirelActorFishingState::~MirelActorFishingState() {
  *self_ = nullptr;
  // Covers a state that is deleted without LeaveState having run.
  if (m_Fish) engine::Object::Destroy(m_Fish.Get());
}

void MirelActorFishingState::EnterState() {
  MirelActorState::EnterState();
  // The actor's fishing weapon load has nothing to load.
  m_CurState = FISHING_STATE::INVALID;
  // Comes before the load: the callback may run at once, and OnLoadFish destroys a fish that
  // arrives while the step is INVALID.
  ChangeState(FISHING_STATE::START);
  const int pick = engine::Random::Range(0, static_cast<int>(m_listFishData.size()));
  m_FishData = m_listFishData[static_cast<std::size_t>(pick)];
  std::weak_ptr<MirelActorFishingState*> self = self_;
  // The mask keeps the low 31 bits of the address, so the number passed is not negative.
  AssetsFace::Get().InstantiateAsync(static_cast<int>(reinterpret_cast<std::uintptr_t>(this) & 0x7fffffff),
                                     m_FishData.ModelPath, [self](engine::SceneObject* fish) {
                                       const auto alive = self.lock();
                                       if (alive && *alive) (*alive)->OnLoadFish(fish);
                                       else if (fish) engine::Object::Destroy(fish);
                                     });
}

void MirelActorFishingState::OnLoadFish(engine::SceneObject* fish) {
  if (!fish) return;
  if (m_CurState == FISHING_STATE::INVALID || m_Fish) {
    engine::Object::Destroy(fish);
    return;
  }
  m_Fish = fish;
  fish->AddComponent<MirelFishActor>();
}

void MirelActorFishingState::UpdateState(float fDelta) {
  MirelActorState::UpdateState(fDelta);
  UpdateStep(fDelta);
}

void MirelActorFishingState::LeaveState() {
  MirelActorState::LeaveState();
  m_CurState = FISHING_STATE::INVALID;
  if (m_Fish) engine::Object::Destroy(m_Fish.Get());
  m_Fish = nullptr;
  _actor->LoadAsyncModelParts(true, false);
}

void MirelActorFishingState::ChangeState(FISHING_STATE state) {
  // Asking for the current step changes nothing, so its clip and time are not restarted.
  if (state == m_CurState) return;
  // No step has anything to do on its way out.
  m_CurState = state;
  if (state != FISHING_STATE::INVALID) EnterStep(state);
}

void MirelActorFishingState::EnterStep(FISHING_STATE state) {
  const std::string& clip = kStepClips[static_cast<std::size_t>(state)];
  MirelModel* model = Model();
  if (model) model->SetAnimation(clip, AnimationState::FISHING, 1.0f, 0.0f, false, false, false);
  // Without a model the length is 0, so the step ends at the next update.
  m_DurationAni = model ? model->GetAnimationLength(clip, 1.0f) : 0.0f;
  m_Time = 0.0f;
}

void MirelActorFishingState::UpdateStep(float fDelta) {
  if (m_CurState == FISHING_STATE::INVALID) return;
  m_Time += fDelta;
  // At most one step passes per update, and time beyond the clip is not carried over: 0.7 s into a
  // 0.5 s clip, the next step still starts at 0. SKILL_FIRE returns here, so the increment below
  // never reaches MAX.
  if (m_CurState == FISHING_STATE::SKILL_FIRE || m_Time < m_DurationAni) return;
  ChangeState(static_cast<FISHING_STATE>(static_cast<int>(m_CurState) + 1));
}
