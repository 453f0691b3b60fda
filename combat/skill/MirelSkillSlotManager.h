#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "combat/skill/GameSkillSlot.h"
#include "combat/skill/ISkillSlotHud.h"
#include "engine/math/Vector3.h"

class MirelControlStateManager;

// The play scene's skill slots: a tap on a slot becomes a skill-control
// state (aim, walk into range, then the request) or, for a skill without
// act rows, an immediate skill request; the click status of every slot;
// the slot list kept in step with the server's player-control data.
// Main thread only.
class MirelSkillSlotManager {
 public:
  using Slot = std::shared_ptr<GameSkillSlot>;

  // Seconds during which a new use is refused after an accepted one.
  static constexpr float kPossibleUseSeconds = 0.15f;

  explicit MirelSkillSlotManager(MirelControlStateManager& controlStates);
  ~MirelSkillSlotManager();
  MirelSkillSlotManager(const MirelSkillSlotManager&) = delete;
  MirelSkillSlotManager& operator=(const MirelSkillSlotManager&) = delete;

  // The play scene's manager (the last one made that still lives); none
  // outside the play scene.
  static MirelSkillSlotManager* PlaySceneManager();
  // Where the open skill HUD is found (none: no HUD work).
  void SetHud(std::function<ISkillSlotHud*()> openHud) { openHud_ = std::move(openHud); }
  ISkillSlotHud* OpenHud() const { return openHud_ ? openHud_() : nullptr; }
  // Whether the touch control aims selectable skills with the skill stick.
  void SetSkillDPadActive(std::function<bool()> isActive) { skillDPadActive_ = std::move(isActive); }

  void Init();
  void OnClickSkillBtn(const Slot& skillSlot, float click_time, std::int64_t force_targetInstanceId,
                       const engine::Vector3& iconPostion);
  void UseSkill(const Slot& skillSlot, float click_time, std::int64_t force_targetInstanceId,
                const engine::Vector3& iconPostion);
  void OnFinishPossibleUseSkill() { possibleUseSkill_ = true; }
  bool IsPossibleUseSkill() const { return possibleUseSkill_; }

  bool IsReserveSkillFromServer(const Slot& slot) const;
  bool IsReserveSkillFromClient(const Slot& slot) const;
  bool IsReserveSkillFromClient() const;
  bool IsSkillSlotClickState(SkillSlotClickStatus status) const;
  bool IsSkillSlotClickStateReserve() const;
  void ResetClientSkillReserve();
  void SetSkillSlotClickStatus(const Slot& targetSkillSlot, SkillSlotClickStatus status);
  void SetSlotStateNoneBySkillSlot(const Slot& skillSlot, int curState);
  void ResetSkillSlotReserveStatus();
  void ResetSkillSlotReserveServerStatus();

  void PushSkillSlot(int key, int slot_index, int weaponType, SkillSlotType slotType);
  void UpdateSkillSlot(int key, int weaponType, const KVNF::Skill& skillData, SkillSlotType slotType);
  void RemoveSkillSlot(int key);
  void RemoveSkillSlotNorKey(int key, int slotIndex, int weaponType, SkillSlotType slotType);
  void RemoveAllActiveSkillSlotByWeaponType(int weaponType);
  void DisableAllSlot();
  void EnableAllSlot();
  void ShowSkillSlotParticle(const Slot& skillSlot, SkillSlotParticleType type, float playTime);
  void ResetActiveSkillSlotUI(int slotIndex);
  void SetActiveWeaponSkillSlot(int newWeaponType);
  void PlayAnimationActiveSkillSlot();
  void ActiveSummonMonsterSlotIcon(bool active, int slot, int actor_key);

  const std::string& PossibleCheckTimerHash() const { return possibleCheckTimerHash_; }

 private:
  void StartPossibleUseLock();
  void SendImmediate(const GameSkillSlot& slot, std::int64_t force_targetInstanceId);
  void UseWithControlState(const Slot& skillSlot, std::int64_t force_targetInstanceId);

  MirelControlStateManager& controlStates_;
  std::int64_t clientReserveTargetId_ = -1;
  Slot clientReserveSkillSlot_;
  engine::Vector3 clientReserveTargetPos_;
  bool clientReserveAutoTarget_ = false;
  bool possibleUseSkill_ = true;
  std::string possibleCheckTimerHash_;
  std::function<ISkillSlotHud*()> openHud_;
  std::function<bool()> skillDPadActive_;
};
