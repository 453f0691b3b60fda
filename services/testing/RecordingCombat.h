#pragma once

#include <map>

#include "services/CombatFace.h"
#include "services/ItemsFace.h"
#include "services/testing/RecordingDouble.h"

// Combat for tests: records every call and answers from its fields.
class RecordingCombat : public CombatFace, public RecordingDouble {
 public:
  bool skillSlotManager = false;
  bool skillHud = false;
  std::map<int, MirelSkillSlotInfo> slotsByKey, summonSlots, groggySlots;
  std::vector<SkillUIRange> ranges;
  bool slotClickStateReserve = false;
  // The skill d-pad's aim point, when a test sets one, and its cancel area.
  std::optional<engine::Vector3> skillDPadAim;
  bool skillDPadCancelArea = false;
  std::optional<MirelControlSkillSlot> reviveSlot, rushAttackSlot;

  bool HasSkillSlotManager() override { return skillSlotManager; }
  void InitSkillSlots() override { Note("InitSkillSlots"); }
  void SetActiveWeaponSkillSlot(int weaponType) override { Note("SetActiveWeaponSkillSlot", weaponType); }
  void PushSkillSlot(int key, int slot, int weaponType, SkillSlotType slotType) override {
    Note("PushSkillSlot", key, slot, weaponType, static_cast<int>(slotType));
  }
  void UpdateSkillSlot(int key, int weaponType, const KVNF::Skill&, SkillSlotType slotType) override {
    Note("UpdateSkillSlot", key, weaponType, static_cast<int>(slotType));
  }
  void RemoveSkillSlot(std::int64_t key) override { Note("RemoveSkillSlot", key); }
  void ResetActiveSkillSlotUI(int slot) override { Note("ResetActiveSkillSlotUI", slot); }
  void ResetSkillSlotReserveServerStatus() override { Note("ResetSkillSlotReserveServerStatus"); }
  void ResetSkillSlotReserveStatus() override { Note("ResetSkillSlotReserveStatus"); }
  bool IsSkillSlotClickStateReserve() override { return slotClickStateReserve; }
  std::optional<MirelControlSkillSlot> GetReviveSlot() override { return reviveSlot; }
  std::optional<MirelControlSkillSlot> GetRushAttackSlot() override { return rushAttackSlot; }
  void StopSkillControlState() override { Note("StopSkillControlState"); }
  void ActiveSummonMonsterSlotIcon(bool active, int slot, int actorKey) override {
    Note("ActiveSummonMonsterSlotIcon", active, slot, actorKey);
  }
  void UpdateSummonMonsterSlot(int slot, const KVNF::ThumbnailMonster* thumbnail) override {
    Note("UpdateSummonMonsterSlot", slot, thumbnail != nullptr);
  }
  void RemoveSlot(int slot, SkillSlotType slotType) override { Note("RemoveSlot", slot, static_cast<int>(slotType)); }
  std::optional<MirelSkillSlotInfo> GetSlotByKey(int key) override { return Find(slotsByKey, key); }
  std::optional<MirelSkillSlotInfo> GetSummonSlot(int slot) override { return Find(summonSlots, slot); }
  void SetSummonSlotActorKey(int slot, int actorKey) override { Note("SetSummonSlotActorKey", slot, actorKey); }
  std::optional<MirelSkillSlotInfo> GetGroggySlotBySlotIndex(int index) override { return Find(groggySlots, index); }
  void SetGroggySlotActorKey(int index, int actorKey) override {
    Note("SetGroggySlotActorKey", index, actorKey);
    if (auto it = groggySlots.find(index); it != groggySlots.end()) it->second.actor_key = actorKey;
  }
  void Show(const SkillUIRange& range) override {
    Note("Show", range.owner, static_cast<int>(range.type));
    ranges.push_back(range);
  }
  void Hide(std::int64_t owner) override { Note("Hide", owner); }
  void ClearFiredSkillRanges() override { Note("ClearFiredSkillRanges"); }
  void DisposePacket(const MirelBuffPacket& p) override {
    Note("DisposePacket", p.actorId, p.addList.size(), p.delList.size(), p.updateList.size(), p.isInit, p.isSilence);
  }
  // The actor of each buff command, in call order.
  std::vector<const MirelActor*> buffActors;
  void AddBuff(const MirelActorEvent&, MirelActor& actor, bool isInit) override {
    Note("AddBuff", isInit);
    buffActors.push_back(&actor);
  }
  void UpdateBuff(const MirelActorEvent&, MirelActor& actor) override {
    Note("UpdateBuff");
    buffActors.push_back(&actor);
  }
  void RemoveBuff(std::int64_t buffId, MirelActor& actor) override {
    Note("RemoveBuff", buffId);
    buffActors.push_back(&actor);
  }
  void PlayTargetFocusEffect(MirelActor& owner, std::int64_t actorId) override {
    Note("PlayTargetFocusEffect", actorId);
    buffActors.push_back(&owner);
  }
  bool HasSkillHud() override { return skillHud; }
  void InitSkillHud() override { Note("InitSkillHud"); }
  void ShowSkillHud(bool show) override { Note("ShowSkillHud", show); }
  void SetSkillHudActiveUI(int flags) override { Note("SetSkillHudActiveUI", flags); }
  void SetStatusPKBtn(bool value) override { Note("SetStatusPKBtn", value); }
  void ShowBossAppearTimeGage(int status, std::int64_t current, std::int64_t max, float hpRatio) override {
    Note("ShowBossAppearTimeGage", status, current, max, hpRatio);
  }
  void HideBossAppearTimeGage() override { Note("HideBossAppearTimeGage"); }
  void PlayRemainTimer(float seconds) override { Note("PlayRemainTimer", seconds); }
  void StopRemainTimer() override { Note("StopRemainTimer"); }
  void SetTimerText(int dungeonId) override { Note("SetTimerText", dungeonId); }
  void SetSkillHudShowMode(int flag, bool on) override { Note("SetSkillHudShowMode", flag, on); }
  void ShowSummonMonsterSlotIcon(int slot, bool show, int actorKey) override {
    Note("ShowSummonMonsterSlotIcon", slot, show, actorKey);
  }
  void HideRewardBoxHelpMsg() override { Note("HideRewardBoxHelpMsg"); }
  void ChangeSkillHudPrologue(bool value) override { Note("ChangeSkillHudPrologue", value); }

  // The skill finger: the slot area is the x range [slotAreaMinX, maxX).
  bool skillHudPanelOpen = false, skillDPadOpen = false, skillControlState = false, skillControlEnabled = false;
  float slotAreaMinX = 0.0f, slotAreaMaxX = 0.0f;
  bool IsSkillHudPanelOpen() override { return skillHudPanelOpen; }
  bool CheckSkillSlotTouchArea(const engine::Vector3& p) override { return p.x >= slotAreaMinX && p.x < slotAreaMaxX; }
  bool IsSkillDPadOpen() override { return skillDPadOpen; }
  void OpenSkillDPad() override {
    Note("OpenSkillDPad");
    skillDPadOpen = true;
  }
  void SkillDPadTouche(int phase, const engine::Vector3& p) override { Note("SkillDPadTouche", phase, p.x, p.y); }
  void GetSkillDPadRatioPosition(float, engine::Vector3& hitPos) override {
    if (skillDPadAim) hitPos = *skillDPadAim;
  }
  bool IsSkillDPadCancelArea(const engine::Vector3&) override { return skillDPadCancelArea; }
  // The search ring ends at once.
  void PlayTargetSearchingProjector(std::function<void()> onFinished) override {
    Note("PlayTargetSearchingProjector");
    if (onFinished) onFinished();
  }
  void LaunchWithoutAnimation(MirelActor&, const MirelActorEvent&, engine::Transform* start,
                              const std::shared_ptr<GameSkillEmitterActData>& emitterRow) override {
    Note("LaunchWithoutAnimation", start != nullptr, emitterRow != nullptr);
  }
  bool IsSkillSettingPanelShow() override { return skillSettingPanelShown; }
  bool skillSettingPanelShown = false;
  void Launch(MirelActor&, const MirelActorEvent&, float startDelayTime, const std::string& animName) override {
    Note("Launch", animName, startDelayTime);
  }
  void PlaySkillEffect(int effectTargetType, int skillEffectRotateType, MirelActor*, const std::string& socketName,
                       const std::string& effectPath, float effectSec, std::function<void(engine::SceneObject*)> loaded,
                       const std::string& animName) override {
    Note("PlaySkillEffect", effectTargetType, skillEffectRotateType, socketName, effectPath, effectSec,
         loaded != nullptr, animName);
    lastLoaded = std::move(loaded);
  }
  // The last effect play's load callback, for a test to answer.
  std::function<void(engine::SceneObject*)> lastLoaded;
  void StopSkillEffect(int effectTargetType, MirelActor&, const std::string& socketName, const std::string& effectName,
                       float effectSec) override {
    Note("StopSkillEffect", effectTargetType, socketName, effectName, effectSec);
  }
  void HideSkillDPad() override {
    Note("HideSkillDPad");
    skillDPadOpen = false;
  }
  bool IsSkillControlState() override { return skillControlState; }
  bool SkillControlMoveEnd(const engine::Vector3&, const engine::Vector3&, int phase, const engine::Vector3&) override {
    if (!skillControlEnabled) return false;
    Note("SkillControlMoveEnd", phase);
    return true;
  }
  void SetSkillHudEnableGraphicRaycaster(bool value) override { Note("SetSkillHudEnableGraphicRaycaster", value); }

  void ClickSkillHudButton(int button, int index) override { Note("ClickSkillHudButton", button, index); }
  // The potion bar: the entries shown by slot index, the page and the
  // answers of its queries.
  std::map<int, UseItemData> useItemSlots;
  int useItemPage = 0;
  void SetActiveUseItemSlot(bool value) override { Note("SetActiveUseItemSlot", value); }
  void SetUpdateUseItemSlot(const UseItemData& entry) override {
    Note("SetUpdateUseItemSlot", entry.slotIndex, entry.id);
    useItemSlots[entry.slotIndex] = entry;
  }
  void SetEmptyUseItemSlot(int slotIndex) override {
    Note("SetEmptyUseItemSlot", slotIndex);
    useItemSlots.erase(slotIndex);
  }
  void SetUseItemClear() override {
    Note("SetUseItemClear");
    useItemSlots.clear();
  }
  void UpdateAutoPotionAlert() override { Note("UpdateAutoPotionAlert"); }
  bool IsContainUseItemID(std::int64_t id) override {
    for (const auto& [slot, entry] : useItemSlots)
      if (entry.id == id) return true;
    return false;
  }
  bool IsContainUseItemKey(int key) override {
    for (const auto& [slot, entry] : useItemSlots)
      if (entry.key == key && entry.totalAmount > 0) return true;
    return false;
  }
  void SetItemSlotPage(int page) override {
    Note("SetItemSlotPage", page);
    useItemPage = page;
  }
  int GetCurrentItemSlotIndex() override { return useItemPage; }
  void ShowUseItemDeleteBtns(bool value) override { Note("ShowUseItemDeleteBtns", value); }
  void OnSelectedInvenItem(int invenControlType, bool value, std::int64_t itemId, const std::string& sort,
                           int equippedType) override {
    Note("OnSelectedInvenItem", invenControlType, value, itemId, sort, equippedType);
  }
  void SendReqRegistQuickSlot(int slotIndex, std::int64_t registId) override {
    Note("SendReqRegistQuickSlot", slotIndex, registId);
  }
  void SetUseItemGestures(bool value) override { Note("SetUseItemGestures", value); }
  void PlayUseItemSlotAnimation(bool show, float duration, int easeType) override {
    Note("PlayUseItemSlotAnimation", show, duration, easeType);
  }
  void SetMovieUseGIF(bool useGif) override { Note("SetMovieUseGIF", useGif); }

  void DisplayQuickCheatButton() override { Note("DisplayQuickCheatButton"); }
 private:
  static std::optional<MirelSkillSlotInfo> Find(const std::map<int, MirelSkillSlotInfo>& m, int key) {
    const auto it = m.find(key);
    if (it == m.end()) return std::nullopt;
    return it->second;
  }
};
