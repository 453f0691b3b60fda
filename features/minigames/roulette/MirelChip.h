#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/minigames/roulette/MirelChipMoveData.h"
#include "features/minigames/roulette/MirelChipStackData.h"

class MirelChipStack;

// The chips of every roulette table, owned by the mini-game mode: the
// chips in flight to their cells, the stacks (one per table, cell and
// player), and the local player's running total. A stack is found by its
// table, cell and player, so one player's bets at two tables stay apart.
// The stacks come from a pool of 5 that grows by 5. Main thread only.
class MirelChip {
 public:
  static constexpr int kStackGrowCount = 5;
  static constexpr const char* kStackTemplate = "Background/casino/chipStackTemplate.template";
  static constexpr float kFlySpeed = 10.0f;
  static constexpr float kLandingRise = 0.02f;

  MirelChip() = default;
  ~MirelChip();
  MirelChip(const MirelChip&) = delete;
  MirelChip& operator=(const MirelChip&) = delete;

  // Creates the chip and stack pools; nothing when they exist.
  void Init();
  bool HasPools() const { return _hasStackPool; }
  // Moves the flying chips; a landed chip joins its stack.
  void ManualUpdate();
  void SetChipStack(const std::string& tagID, std::int64_t betUserAID, const std::string& betName,
                    const engine::Vector3& targetPos, std::int64_t amount, bool isMine);
  void BetAnimation(const std::string& tagID, std::int64_t aid, const std::string& betName,
                    const engine::Vector3& targetPos, std::int64_t amount, bool isMine);
  void AddChipStack(const MirelChipMoveData& chipMoveData);
  // Another player's stack on a cell where the local player has one hides.
  void UpdateVisibleOtherChip();
  void RemoveByTagID(const std::string& tagID);
  void RemoveAllChipStackByBetName(const std::string& tagID, const std::string& betName);
  void RemoveAllChipStackByAID(std::int64_t betUserAID);
  // Every chip and stack goes and the pools are destroyed; skipped while the
  // application restarts or closes.
  void ClearAll();
  std::int64_t CurBettingAmount() const { return _controlActorTotalBetAmount; }

  const std::vector<MirelChipMoveData>& FlyingChips() const { return _lstChipMoveData; }
  const std::vector<MirelChipStackData>& Stacks() const { return _lstChipStackData; }
  // The stack of that table, cell and player; null when none.
  MirelChipStack* FindStack(const std::string& tagID, const std::string& betName, std::int64_t aid) const;

 private:
  template <class Pred>
  void RemoveWhere(Pred pred);
  MirelChipStack* PopStack();
  void PushStack(MirelChipStack* stack);
  void GrowStackPool();
  engine::Vector3 StartPoint(std::int64_t aid, const engine::Vector3& landing) const;

  bool _hasStackPool = false;
  std::vector<engine::Ref<MirelChipStack>> _chipStackPool;
  std::vector<MirelChipMoveData> _lstChipMoveData;
  std::vector<MirelChipStackData> _lstChipStackData;
  std::vector<MirelChipStackData> _lstMyChipStackData;
  std::int64_t _controlActorTotalBetAmount = 0;
};
