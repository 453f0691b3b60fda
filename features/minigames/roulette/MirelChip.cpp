/*
 * Carries bets from the player's hand to the table as chip models and keeps the resulting stacks.
 * BetAnimation launches one chip, ManualUpdate moves it each call, and on arrival AddChipStack
 * raises the player's stack or has SetChipStack create it. SetChipStack can also be called
 * directly to show a known total without a flight. Init must come first: until it has run, and
 * again after ClearAll, bets and stacks are ignored. Chip models come from the static
 * MirelChipPool, stacks from the pool held here.
 */
#include "features/minigames/roulette/MirelChip.h"

#include <algorithm>
#include <optional>

#include "actor/presentation/BodySocketType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "features/minigames/roulette/MirelChipModel.h"
#include "features/minigames/roulette/MirelChipPool.h"
#include "features/minigames/roulette/MirelChipStack.h"
#include "services/ActorsFace.h"
#include "services/AssetsFace.h"
#include "services/ClientCoreFace.h"
#include "util/TransformExtensions.h"

namespace {

// Alpha for other players' flying chips. MirelChipStack.cpp has its own constant of the same value
// for the piles they land on.
constexpr float kOtherAlpha = 0.3f;

// The table actor's rotation as positive Euler angles; none without it.
std::optional<engine::Vector3> TableRotation(const std::string& tagID) {
  const std::optional<float> yaw = ActorsFace::Get().ActorYawByGuid(tagID);
  // An empty result keeps a missing table apart from a table whose yaw is 0. SetChipStack gives up
  // on it, while BetAnimation flies the chip with zero angles.
  if (!yaw) return std::nullopt;
  return engine::Vector3(0.0f, *yaw, 0.0f);
}

// A stack belongs to one table too: the same cell name on two tables is two
// bets, which would otherwise merge into one pile (and hide each other).
bool SameStack(const MirelChipStackData& d, const std::string& tagID, const std::string& betName, std::int64_t aid) {
  return d.tagID == tagID && d.betName == betName && d.betUserAID == aid;
}

}  // namespace

MirelChip::~MirelChip() {
  // Covers only chips still in flight. After a completed ClearAll the list is empty and this does
  // nothing.
  for (auto& d : _lstChipMoveData) {
    if (MirelChipModel* m = d.chipModel.Get()) engine::Object::Destroy(m->sceneObject());
  }
}

void MirelChip::Init() {
  if (_hasStackPool) return;
  MirelChipPool::Create();
  // Set whether or not GrowStackPool manages to make a stack, since PopStack tries to grow again
  // when it finds the pool empty.
  _hasStackPool = true;
  GrowStackPool();
}

void MirelChip::GrowStackPool() {
  for (int i = 0; i < kStackGrowCount; ++i) {
    engine::SceneObject* made = AssetsFace::Get().Instantiate(kStackTemplate);
    MirelChipStack* stack = made ? made->GetComponent<MirelChipStack>() : nullptr;
    if (!stack) {
      // An object made without the component is of no use to the pool, so it is destroyed.
      // Stopping at the first failure gives one warning per attempt, not five.
      if (made) engine::Object::Destroy(made);
      engine::Log::Warning("roulette", "MirelChip - no chip stack template at {}", kStackTemplate);
      return;
    }
    made->SetActive(false);
    _chipStackPool.emplace_back(stack);
  }
}

// Entries whose stack no longer exists are dropped and the search goes on: with 5 dead entries it
// pops all 5, grows the pool and returns a new one. Null comes back only when growing adds
// nothing, which also ends the loop. The stack is returned inactive.
MirelChipStack* MirelChip::PopStack() {
  while (true) {
    if (_chipStackPool.empty()) GrowStackPool();
    if (_chipStackPool.empty()) return nullptr;
    MirelChipStack* stack = _chipStackPool.back().Get();
    _chipStackPool.pop_back();
    if (stack) return stack;
  }
}

// The chips stay on the stack while it waits. They return to their pools when SetChipStack takes
// the stack out and calls Reset, or in ClearAll.
void MirelChip::PushStack(MirelChipStack* stack) {
  if (!stack) return;
  stack->sceneObject()->SetActive(false);
  _chipStackPool.emplace_back(stack);
}

MirelChipStack* MirelChip::FindStack(const std::string& tagID, const std::string& betName, std::int64_t aid) const {
  for (const auto& d : _lstChipStackData) {
    if (SameStack(d, tagID, betName, aid)) return d.chipStack.Get();
  }
  return nullptr;
}

// Replaces the shown amount and does not add to it: 20 followed by 5 shows 5. An existing stack
// keeps its position, so targetPos counts only for a new one. Without the table's actor nothing
// changes, not even an existing stack.
void MirelChip::SetChipStack(const std::string& tagID, std::int64_t betUserAID, const std::string& betName,
                             const engine::Vector3& targetPos, std::int64_t amount, bool isMine) {
  if (!_hasStackPool) return;
  MirelChipStack* existing = FindStack(tagID, betName, betUserAID);
  const std::optional<engine::Vector3> rotation = TableRotation(tagID);
  if (!rotation) {
    engine::Log::Debug("roulette", "MirelChip.SetChipStack - not found rouletteActor, tagID : {}", tagID);
    return;
  }
  if (existing) {
    existing->SetChipStack(amount, isMine, *rotation);
    return;
  }
  MirelChipStack* stack = PopStack();
  if (!stack) return;
  stack->sceneObject()->SetActive(true);
  // A pooled stack may still hold the chips and total of its previous bet.
  stack->Reset();
  stack->transform()->SetPosition(targetPos);
  stack->SetChipStack(amount, isMine, *rotation);
  MirelChipStackData data{betName, tagID, amount, betUserAID, isMine, engine::Ref<MirelChipStack>(stack)};
  _lstChipStackData.push_back(data);
  // The second list holds copies that refer to the same stacks, so both lists must be purged
  // together, as RemoveWhere and ClearAll do.
  if (isMine) _lstMyChipStackData.push_back(data);
  // Runs once both lists are complete, so it covers both cases: an own stack arriving over others,
  // and another player's stack arriving under an own one.
  UpdateVisibleOtherChip();
}

// Position of the left hand socket when the actor and the socket exist. Otherwise a point 10 units
// from the landing spot, along a direction pitched by 20 degrees and turned by up to 60 degrees to
// a random side.
engine::Vector3 MirelChip::StartPoint(std::int64_t aid, const engine::Vector3& landing) const {
  ActorsFace& actors = ActorsFace::Get();
  if (actors.HasActor(aid)) {
    if (engine::Transform* hand = actors.SocketTransform(aid, BodySocketType::L_HAND_B)) return hand->position();
  }
  const float sign = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
  const float yaw = sign * static_cast<float>(engine::Random::Range(0, 60));
  const engine::Vector3 direction = engine::Quaternion::Euler(20.0f, yaw, 0.0f) * engine::Vector3(0.0f, 0.0f, 1.0f);
  return landing - direction * 10.0f;
}

void MirelChip::BetAnimation(const std::string& tagID, std::int64_t aid, const std::string& betName,
                             const engine::Vector3& targetPos, std::int64_t amount, bool isMine) {
  if (!_hasStackPool) return;
  const engine::Vector3 landing = targetPos + engine::Vector3(0.0f, kLandingRise, 0.0f);
  // Only a single chip can fly, so the amount has to equal a chip value: 25 flies, 30 gives null
  // and the bet is neither shown nor counted.
  MirelChipModel* model = MirelChipPool::Pop(amount);
  if (!model) {
    engine::Log::Warning("roulette", "MirelChip - a bet of {} on {} is no chip value", amount, betName);
    return;
  }
  model->SetAlpha(isMine ? 1.0f : kOtherAlpha);
  model->ApplyRotation(true, TableRotation(tagID).value_or(engine::Vector3()));
  model->transform()->SetPosition(StartPoint(aid, landing));
  model->Show();
  // The total counts at launch, not at landing, so CurBettingAmount already includes chips still
  // in the air.
  if (isMine) _controlActorTotalBetAmount += amount;
  _lstChipMoveData.push_back({amount, landing, betName, tagID, aid, isMine, engine::Ref<MirelChipModel>(model)});
}

void MirelChip::ManualUpdate() {
  // Walks backwards so that erasing entry i leaves the indices still to be visited unchanged.
  for (int i = static_cast<int>(_lstChipMoveData.size()) - 1; i >= 0; --i) {
    MirelChipMoveData& data = _lstChipMoveData[static_cast<std::size_t>(i)];
    MirelChipModel* model = data.chipModel.Get();
    if (!model) {
      _lstChipMoveData.erase(_lstChipMoveData.begin() + i);
      continue;
    }
    if (!TransformExtensions::UpdateMove(model->transform(), data.targetPosition, kFlySpeed, 1, false)) continue;
    // Copied because the erase invalidates the reference held in data.
    const MirelChipMoveData landed = data;
    _lstChipMoveData.erase(_lstChipMoveData.begin() + i);
    AddChipStack(landed);
    // Returned last because AddChipStack still reads the rotation from this model, and so that the
    // pile being laid cannot pop the same model.
    MirelChipPool::Push(landed.amount, model);
  }
}

// Adds a landed chip to the player's total and lays the whole pile anew: 50 plus a landed 25
// becomes 75, shown as 50 and 25. When the chip starts a new stack, the position passed on already
// includes kLandingRise.
void MirelChip::AddChipStack(const MirelChipMoveData& chipMoveData) {
  MirelChipStack* stack = FindStack(chipMoveData.tagID, chipMoveData.betName, chipMoveData.betUserAID);
  if (!stack) {
    SetChipStack(chipMoveData.tagID, chipMoveData.betUserAID, chipMoveData.betName, chipMoveData.targetPosition,
                 chipMoveData.amount, chipMoveData.isMine);
    return;
  }
  const MirelChipModel* model = chipMoveData.chipModel.Get();
  const engine::Vector3 rotation = model ? model->transform()->localEulerAngles() : engine::Vector3();
  stack->SetChipStack(stack->TotalAmount() + chipMoveData.amount, chipMoveData.isMine, rotation);
}

void MirelChip::UpdateVisibleOtherChip() {
  for (const auto& mine : _lstMyChipStackData) {
    for (const auto& other : _lstChipStackData) {
      if (other.isMine || other.tagID != mine.tagID || other.betName != mine.betName) continue;
      MirelChipStack* stack = other.chipStack.Get();
      if (stack && stack->sceneObject()->activeSelf()) stack->sceneObject()->SetActive(false);
    }
  }
}

// Shared core of the removals; pred gets table, cell and player. Flying chips are removed as well,
// since one left in the air would create the stack again on landing.
template <class Pred>
void MirelChip::RemoveWhere(Pred pred) {
  for (auto it = _lstChipMoveData.begin(); it != _lstChipMoveData.end();) {
    if (!pred(it->tagID, it->betName, it->betUserAID)) {
      ++it;
      continue;
    }
    MirelChipPool::Push(it->amount, it->chipModel.Get());
    it = _lstChipMoveData.erase(it);
  }
  auto gone = [&](const MirelChipStackData& d) { return pred(d.tagID, d.betName, d.betUserAID); };
  for (const auto& d : _lstChipStackData) {
    // Stacks go back from the full list only. The own list refers to the same stacks, and pushing
    // from both would put one stack into the pool twice.
    if (gone(d)) PushStack(d.chipStack.Get());
  }
  std::erase_if(_lstChipStackData, gone);
  std::erase_if(_lstMyChipStackData, gone);
}

void MirelChip::RemoveByTagID(const std::string& tagID) {
  RemoveWhere([&](const std::string& tag, const std::string&, std::int64_t) { return tag == tagID; });
}

void MirelChip::RemoveAllChipStackByBetName(const std::string& tagID, const std::string& betName) {
  RemoveWhere([&](const std::string& tag, const std::string& bet, std::int64_t) {
    return tag == tagID && bet == betName;
  });
}

void MirelChip::RemoveAllChipStackByAID(std::int64_t betUserAID) {
  RemoveWhere([&](const std::string&, const std::string&, std::int64_t aid) { return aid == betUserAID; });
  // Removing by table or by cell leaves the running total alone; only removing the local player's
  // own bets sets it to zero.
  if (betUserAID == ActorsFace::Get().ControlActorId()) _controlActorTotalBetAmount = 0;
}

void MirelChip::ClearAll() {
  // While the application quits the scene is being torn down: no
  // template is touched then.
  ClientCoreFace& core = ClientCoreFace::Get();
  if (engine::Engine::IsQuitting() || core.isRestartApp() || core.isClosingApp() || !_hasStackPool) return;
  for (auto& d : _lstChipMoveData) MirelChipPool::Push(d.amount, d.chipModel.Get());
  _lstChipMoveData.clear();
  // Stacks in use join the waiting ones first, so the loop below handles both kinds.
  for (auto& d : _lstChipStackData) PushStack(d.chipStack.Get());
  for (auto& stack : _chipStackPool) {
    if (MirelChipStack* s = stack.Get()) {
      // Hands the chips back, which also detaches them, before the stack object they are parented
      // to is destroyed.
      s->ResetChipStack();
      engine::Object::Destroy(s->sceneObject());
    }
  }
  _chipStackPool.clear();
  _hasStackPool = false;
  _lstChipStackData.clear();
  _lstMyChipStackData.clear();
  // Comes last: the chip pool destroys only models waiting in it, so flying and piled chips must
  // have been returned by now.
  MirelChipPool::Clear();
}
