/*
 * Answers the combat calls when no combat subsystem exists. Callers get the one shared object from
 * CombatFace::Null() and reach these bodies through virtual calls. Commands call absent_.Note()
 * and drop their arguments; queries do the same and then return the answer that means "nothing
 * there": false, zero or an empty optional. No slot, buff or HUD state is kept between calls, so
 * an earlier setter never changes a later answer. Two methods differ: IsSkillSettingPanelShow
 * answers without a note, and PlayTargetSearchingProjector still runs its callback.
 */
#include "services/NullCombat.h"

CombatFace& CombatFace::Null() {
  // A function-local static is built on first use, which avoids depending on the initialization
  // order of globals in other source files. The language also guarantees that concurrent first
  // calls construct it once.
  static NullCombat instance;
  return instance;
}

// The comma operator runs Note() first, throws its result away and returns the right-hand value.
// The order matters: with the operands swapped, the function would no longer return false. The
// other one-line queries below use the same form.
bool NullCombat::HasSkillSlotManager() { return absent_.Note(), false; }
void NullCombat::InitSkillSlots() { absent_.Note(); }
void NullCombat::SetActiveWeaponSkillSlot(int) { absent_.Note(); }
void NullCombat::PushSkillSlot(int, int, int, SkillSlotType) { absent_.Note(); }
void NullCombat::UpdateSkillSlot(int, int, const KVNF::Skill&, SkillSlotType) { absent_.Note(); }
void NullCombat::RemoveSkillSlot(std::int64_t) { absent_.Note(); }
void NullCombat::ResetActiveSkillSlotUI(int) { absent_.Note(); }
void NullCombat::ResetSkillSlotReserveServerStatus() { absent_.Note(); }
void NullCombat::ResetSkillSlotReserveStatus() { absent_.Note(); }
bool NullCombat::IsSkillSlotClickStateReserve() { return absent_.Note(), false; }
// The empty optional says that no slot exists, so callers must test it before dereferencing;
// reading through an empty optional is undefined behaviour.
std::optional<MirelControlSkillSlot> NullCombat::GetReviveSlot() { return absent_.Note(), std::nullopt; }
std::optional<MirelControlSkillSlot> NullCombat::GetRushAttackSlot() { return absent_.Note(), std::nullopt; }
void NullCombat::StopSkillControlState() { absent_.Note(); }
void NullCombat::ActiveSummonMonsterSlotIcon(bool, int, int) { absent_.Note(); }
// The thumbnail pointer is never dereferenced, so null and non-null have the same effect.
void NullCombat::UpdateSummonMonsterSlot(int, const KVNF::ThumbnailMonster*) { absent_.Note(); }
void NullCombat::RemoveSlot(int, SkillSlotType) { absent_.Note(); }
// Slots passed to PushSkillSlot are not stored: after PushSkillSlot with key 7, GetSlotByKey(7)
// still returns an empty optional.
std::optional<MirelSkillSlotInfo> NullCombat::GetSlotByKey(int) { return absent_.Note(), std::nullopt; }
std::optional<MirelSkillSlotInfo> NullCombat::GetSummonSlot(int) { return absent_.Note(), std::nullopt; }
void NullCombat::SetSummonSlotActorKey(int, int) { absent_.Note(); }
std::optional<MirelSkillSlotInfo> NullCombat::GetGroggySlotBySlotIndex(int) { return absent_.Note(), std::nullopt; }
void NullCombat::SetGroggySlotActorKey(int, int) { absent_.Note(); }
void NullCombat::Show(const SkillUIRange&) { absent_.Note(); }
void NullCombat::Hide(std::int64_t) { absent_.Note(); }
void NullCombat::ClearFiredSkillRanges() { absent_.Note(); }
void NullCombat::DisposePacket(const MirelBuffPacket&) { absent_.Note(); }
// The actor is a non-const reference but stays unchanged, so no buff appears on it after this
// call.
void NullCombat::AddBuff(const MirelActorEvent&, MirelActor&, bool) { absent_.Note(); }
void NullCombat::UpdateBuff(const MirelActorEvent&, MirelActor&) { absent_.Note(); }
void NullCombat::RemoveBuff(std::int64_t, MirelActor&) { absent_.Note(); }
void NullCombat::PlayTargetFocusEffect(MirelActor&, std::int64_t) { absent_.Note(); }
bool NullCombat::HasSkillHud() { return absent_.Note(), false; }
void NullCombat::InitSkillHud() { absent_.Note(); }
void NullCombat::ShowSkillHud(bool) { absent_.Note(); }
void NullCombat::SetSkillHudActiveUI(int) { absent_.Note(); }
void NullCombat::SetStatusPKBtn(bool) { absent_.Note(); }
void NullCombat::ShowBossAppearTimeGage(int, std::int64_t, std::int64_t, float) { absent_.Note(); }
void NullCombat::HideBossAppearTimeGage() { absent_.Note(); }
void NullCombat::PlayRemainTimer(float) { absent_.Note(); }
void NullCombat::StopRemainTimer() { absent_.Note(); }
void NullCombat::SetTimerText(int) { absent_.Note(); }
void NullCombat::SetSkillHudShowMode(int, bool) { absent_.Note(); }
void NullCombat::ShowSummonMonsterSlotIcon(int, bool, int) { absent_.Note(); }
void NullCombat::HideRewardBoxHelpMsg() { absent_.Note(); }
void NullCombat::ChangeSkillHudPrologue(bool) { absent_.Note(); }

bool NullCombat::IsSkillHudPanelOpen() { return absent_.Note(), false; }
bool NullCombat::CheckSkillSlotTouchArea(const engine::Vector3&) { return absent_.Note(), false; }
bool NullCombat::IsSkillDPadOpen() { return absent_.Note(), false; }
void NullCombat::OpenSkillDPad() { absent_.Note(); }
void NullCombat::SkillDPadTouche(int, const engine::Vector3&) { absent_.Note(); }
void NullCombat::HideSkillDPad() { absent_.Note(); }
bool NullCombat::IsSkillControlState() { return absent_.Note(), false; }
// False comes back for every phase and position, so the result can't be used to tell one touch
// phase from another.
bool NullCombat::SkillControlMoveEnd(const engine::Vector3&, const engine::Vector3&, int, const engine::Vector3&) {
  return absent_.Note(), false;
}
void NullCombat::SetSkillHudEnableGraphicRaycaster(bool /*value*/) { absent_.Note(); }

void NullCombat::ClickSkillHudButton(int, int) { absent_.Note(); }
void NullCombat::DisplayQuickCheatButton() { absent_.Note(); }
// The position is an output parameter that is not written: it keeps the value the caller gave it.
// A caller has to initialize it before the call.
void NullCombat::GetSkillDPadRatioPosition(float, engine::Vector3&) { absent_.Note(); }
bool NullCombat::IsSkillDPadCancelArea(const engine::Vector3&) { return absent_.Note(), false; }
void NullCombat::Launch(MirelActor&, const MirelActorEvent&, float, const std::string&) { absent_.Note(); }
// The loaded callback is dropped without being called, since no effect object is ever created to
// hand to it. The actor pointer is not dereferenced and may be null.
void NullCombat::PlaySkillEffect(int, int, MirelActor*, const std::string&, const std::string&, float,
                                 std::function<void(engine::SceneObject*)>, const std::string&) {
  absent_.Note();
}
void NullCombat::StopSkillEffect(int, MirelActor&, const std::string&, const std::string&, float) { absent_.Note(); }
void NullCombat::LaunchWithoutAnimation(MirelActor&, const MirelActorEvent&, engine::Transform*,
                                        const std::shared_ptr<GameSkillEmitterActData>&) {
  absent_.Note();
}
// Answers without calling absent_.Note(), unlike the other queries in this class.
bool NullCombat::IsSkillSettingPanelShow() { return false; }
// The search counts as finished at once, so a caller that continues its work in onFinished is not
// left waiting.
void NullCombat::PlayTargetSearchingProjector(std::function<void()> onFinished) {
  absent_.Note();
  // The callback runs synchronously, before this method returns. The test is needed because
  // calling an empty std::function throws std::bad_function_call.
  if (onFinished) onFinished();
}

// No skill HUD: no potion bar, no movie player.
void NullCombat::SetActiveUseItemSlot(bool) { absent_.Note(); }
void NullCombat::SetUpdateUseItemSlot(const UseItemData&) { absent_.Note(); }
void NullCombat::SetEmptyUseItemSlot(int) { absent_.Note(); }
void NullCombat::SetUseItemClear() { absent_.Note(); }
void NullCombat::UpdateAutoPotionAlert() { absent_.Note(); }
bool NullCombat::IsContainUseItemID(std::int64_t) { return absent_.Note(), false; }
bool NullCombat::IsContainUseItemKey(int) { return absent_.Note(), false; }
void NullCombat::SetItemSlotPage(int) { absent_.Note(); }
// Zero is returned whatever page SetItemSlotPage was given: after SetItemSlotPage(2) the answer is
// still 0. It is also an ordinary index value, so it can't serve as a sign that the slots are
// missing.
int NullCombat::GetCurrentItemSlotIndex() { return absent_.Note(), 0; }
void NullCombat::ShowUseItemDeleteBtns(bool) { absent_.Note(); }
void NullCombat::OnSelectedInvenItem(int, bool, std::int64_t, const std::string&, int) { absent_.Note(); }
void NullCombat::SendReqRegistQuickSlot(int, std::int64_t) { absent_.Note(); }
void NullCombat::SetUseItemGestures(bool) { absent_.Note(); }
void NullCombat::PlayUseItemSlotAnimation(bool, float, int) { absent_.Note(); }
void NullCombat::SetMovieUseGIF(bool) { absent_.Note(); }
