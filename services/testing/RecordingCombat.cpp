/*
 * Stands in for the combat UI in tests: commands are written down through Note, and queries are
 * answered from public fields that the test sets beforehand. A few commands also change those
 * fields, so later queries agree with them: the skill d-pad opens and hides, the use-item bar
 * fills and empties, and a groggy slot takes its actor key. Buff icon listeners are held weakly,
 * and the Notify methods pass a test's notices on to those whose token is still alive. Plain
 * getters leave no note, so polling them does not disturb the recorded sequence.
 */
#include "services/testing/RecordingCombat.h"

#include <fmt/format.h>

#include <iterator>

#include "core/playfx/MirelActorEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

// Defaulted here rather than in the class body, so files that include the header do not have to
// generate the constructor and destructor themselves.
RecordingCombat::RecordingCombat() = default;
RecordingCombat::~RecordingCombat() = default;

bool RecordingCombat::HasSkillSlotManager() { return skillSlotManager; }

void RecordingCombat::InitSkillSlots() { Note("InitSkillSlots"); }

void RecordingCombat::SetActiveWeaponSkillSlot(int weaponType) { Note("SetActiveWeaponSkillSlot", weaponType); }

// The slot type is cast to int here and in the other slot calls, so a note shows the enumerator's
// number and an expected text must use that number too.
void RecordingCombat::PushSkillSlot(int key, int slot, int weaponType, SkillSlotType slotType) {
  Note("PushSkillSlot", key, slot, weaponType, static_cast<int>(slotType));
}

// The skill data itself is not recorded; a test can tell that an update came for this key, but not
// what the skill held.
void RecordingCombat::UpdateSkillSlot(int key, int weaponType, const KVNF::Skill&, SkillSlotType slotType) {
  Note("UpdateSkillSlot", key, weaponType, static_cast<int>(slotType));
}

void RecordingCombat::RemoveSkillSlot(std::int64_t key) { Note("RemoveSkillSlot", key); }

void RecordingCombat::ResetActiveSkillSlotUI(int slot) { Note("ResetActiveSkillSlotUI", slot); }
void RecordingCombat::PlayAnimationActiveSkillSlot() { Note("PlayAnimationActiveSkillSlot"); }

void RecordingCombat::ResetSkillSlotReserveServerStatus() { Note("ResetSkillSlotReserveServerStatus"); }

void RecordingCombat::ResetSkillSlotReserveStatus() { Note("ResetSkillSlotReserveStatus"); }
void RecordingCombat::DisableAllSlot() { Note("DisableAllSlot"); }
void RecordingCombat::EnableAllSlot() { Note("EnableAllSlot"); }
void RecordingCombat::ShowSkillSlotParticle(int skillKey, int particleType, float playTime) {
  Note("ShowSkillSlotParticle", skillKey, particleType, playTime);
}

bool RecordingCombat::IsSkillSlotClickStateReserve() { return slotClickStateReserve; }
void RecordingCombat::SetChatOffset(bool value) { Note("SetChatOffset", value); }

std::optional<MirelControlSkillSlot> RecordingCombat::GetReviveSlot() { return reviveSlot; }

std::optional<MirelControlSkillSlot> RecordingCombat::GetRushAttackSlot() { return rushAttackSlot; }
std::optional<MirelSkillSlotInfo> RecordingCombat::GetActiveSlotByWeaponType(int weaponType, int slotIndex) {
  // Both halves of the pair must match. With activeSlots holding (2, 0) and (2, 1), asking for (2,
  // 1) gives an info whose slotIndex is 1, while (3, 1) gives nullopt. Just slotIndex is filled
  // in; the other members keep their defaults, so callers under test cannot read a key from this
  // answer.
  for (const auto& [weapon, slot] : activeSlots) {
    if (weapon == weaponType && slot == slotIndex) return MirelSkillSlotInfo{.slotIndex = slotIndex};
  }
  return std::nullopt;
}

void RecordingCombat::StopSkillControlState() { Note("StopSkillControlState"); }

void RecordingCombat::ActiveSummonMonsterSlotIcon(bool active, int slot, int actorKey) {
  Note("ActiveSummonMonsterSlotIcon", active, slot, actorKey);
}

void RecordingCombat::UpdateSummonMonsterSlot(int slot, const KVNF::ThumbnailMonster* thumbnail) {
  // A null thumbnail is noted as false and a real one as true; its contents are not read.
  Note("UpdateSummonMonsterSlot", slot, thumbnail != nullptr);
}

void RecordingCombat::RemoveSlot(int slot, SkillSlotType slotType) {
  Note("RemoveSlot", slot, static_cast<int>(slotType));
}

std::optional<MirelSkillSlotInfo> RecordingCombat::GetSlotByKey(int key) { return Find(slotsByKey, key); }

std::optional<MirelSkillSlotInfo> RecordingCombat::GetSummonSlot(int slot) { return Find(summonSlots, slot); }

// Noted without touching summonSlots, so GetSummonSlot goes on answering with the actor key the
// test stored. SetGroggySlotActorKey behaves differently and does change its entry.
void RecordingCombat::SetSummonSlotActorKey(int slot, int actorKey) { Note("SetSummonSlotActorKey", slot, actorKey); }

std::optional<MirelSkillSlotInfo> RecordingCombat::GetGroggySlotBySlotIndex(int index) {
  return Find(groggySlots, index);
}

void RecordingCombat::SetGroggySlotActorKey(int index, int actorKey) {
  Note("SetGroggySlotActorKey", index, actorKey);
  // Looks the index up with find because operator[] would create an entry for an unknown index,
  // and GetGroggySlotBySlotIndex would then report a slot the test never set up. For an unknown
  // index the note is the sole trace of the call.
  if (auto it = groggySlots.find(index); it != groggySlots.end()) it->second.actor_key = actorKey;
}

void RecordingCombat::Show(const SkillUIRange& range) {
  Note("Show", range.owner, static_cast<int>(range.type));
  // Keeps the whole range, since the note carries just the owner and the type.
  ranges.push_back(range);
}

// Nothing is taken out of ranges here or in ClearFiredSkillRanges, so that vector is a history of
// what was shown, not a list of what is visible now.
void RecordingCombat::Hide(std::int64_t owner) { Note("Hide", owner); }

void RecordingCombat::ClearFiredSkillRanges() { Note("ClearFiredSkillRanges"); }

void RecordingCombat::DisposePacket(const MirelBuffPacket& p) {
  // The packet is summed up by the sizes of its three lists and its two flags. Two packets with
  // different buffs but equal counts for the same actor give the same note.
  Note("DisposePacket", p.actorId, p.addList.size(), p.delList.size(), p.updateList.size(), p.isInit, p.isSilence);
}

void RecordingCombat::AddBuff(const MirelActorEvent&, MirelActor& actor, bool isInit) {
  Note("AddBuff", isInit);
  // Stores the address, not a copy: the actor has to outlive any look through the pointer. The
  // note does not name the actor, so this entry is how a test tells whose buff it was.
  buffActors.push_back(&actor);
}

void RecordingCombat::UpdateBuff(const MirelActorEvent&, MirelActor& actor) {
  Note("UpdateBuff");
  buffActors.push_back(&actor);
}

void RecordingCombat::RemoveBuff(std::int64_t buffId, MirelActor& actor) {
  Note("RemoveBuff", buffId);
  buffActors.push_back(&actor);
}

void RecordingCombat::PlayTargetFocusEffect(MirelActor& owner, std::int64_t actorId) {
  Note("PlayTargetFocusEffect", actorId);
  // The owner joins the same list as the buff calls' actors, so a focus effect between two AddBuff
  // calls shifts the index of the second actor by one.
  buffActors.push_back(&owner);
}

bool RecordingCombat::HasSkillHud() { return skillHud; }

void RecordingCombat::InitSkillHud() { Note("InitSkillHud"); }

void RecordingCombat::ShowSkillHud(bool show) { Note("ShowSkillHud", show); }
void RecordingCombat::SetSkillHudViewForUIType(bool shown) { Note("SetSkillHudViewForUIType", shown); }

void RecordingCombat::SetSkillHudActiveUI(int flags) { Note("SetSkillHudActiveUI", flags); }

void RecordingCombat::SetStatusPKBtn(bool value) { Note("SetStatusPKBtn", value); }
void RecordingCombat::ClearActorBuffEffects(std::int64_t actorId) { Note("ClearActorBuffEffects", actorId); }
bool RecordingCombat::SetBottomCircleDecal(engine::SceneObject* decalObject, int ownerState) {
  Note("SetBottomCircleDecal", decalObject != nullptr, ownerState);
  // A missing object gives false even while bottomCircleHasDecal is true, because there is nothing
  // that could carry the decal.
  return bottomCircleHasDecal && decalObject != nullptr;
}
void RecordingCombat::SetSummonCommandSlot(int mode) { Note("SetSummonCommandSlot", mode); }
void RecordingCombat::SetViewReviveSlot(bool value) { Note("SetViewReviveSlot", value); }
void RecordingCombat::SetViewPKSettingButton(bool value) { Note("SetViewPKSettingButton", value); }

void RecordingCombat::ShowBossAppearTimeGage(int status, std::int64_t current, std::int64_t max, float hpRatio) {
  Note("ShowBossAppearTimeGage", status, current, max, hpRatio);
}

void RecordingCombat::HideBossAppearTimeGage() { Note("HideBossAppearTimeGage"); }

void RecordingCombat::PlayRemainTimer(float seconds) { Note("PlayRemainTimer", seconds); }

void RecordingCombat::StopRemainTimer() { Note("StopRemainTimer"); }

void RecordingCombat::SetTimerText(int dungeonId) { Note("SetTimerText", dungeonId); }

void RecordingCombat::SetSkillHudShowMode(int flag, bool on) { Note("SetSkillHudShowMode", flag, on); }

void RecordingCombat::ShowSummonMonsterSlotIcon(int slot, bool show, int actorKey) {
  Note("ShowSummonMonsterSlotIcon", slot, show, actorKey);
}

void RecordingCombat::HideRewardBoxHelpMsg() { Note("HideRewardBoxHelpMsg"); }

void RecordingCombat::HideBossAppearTimeGageHelpMessage() { Note("HideBossAppearTimeGageHelpMessage"); }

void RecordingCombat::SetTrail(int dropType, const engine::Vector3& startPosition) {
  Note("SetTrail", dropType, startPosition.x, startPosition.y, startPosition.z);
}

void RecordingCombat::ChangeSkillHudPrologue(bool value) { Note("ChangeSkillHudPrologue", value); }

bool RecordingCombat::IsSkillHudPanelOpen() { return skillHudPanelOpen; }

bool RecordingCombat::CheckSkillSlotTouchArea(const engine::Vector3& p) {
  // Compares x alone, with the upper bound left out: for an area from 100 to 300, x = 100 is
  // inside and x = 300 is outside. With the default bounds, both 0, no point is inside.
  return p.x >= slotAreaMinX && p.x < slotAreaMaxX;
}

bool RecordingCombat::IsSkillDPadOpen() { return skillDPadOpen; }

void RecordingCombat::OpenSkillDPad() {
  Note("OpenSkillDPad");
  // Makes IsSkillDPadOpen answer true from now on, until HideSkillDPad clears the flag or the test
  // does.
  skillDPadOpen = true;
}

// The point's z is not noted; expected texts hold the phase, x and y.
void RecordingCombat::SkillDPadTouche(int phase, const engine::Vector3& p) { Note("SkillDPadTouche", phase, p.x, p.y); }

void RecordingCombat::GetSkillDPadRatioPosition(float, engine::Vector3& hitPos) {
  // Without an aim point hitPos keeps what the caller put in it, so the caller's starting value is
  // what it goes on with. The ratio argument has no influence on the result.
  if (skillDPadAim) hitPos = *skillDPadAim;
}

bool RecordingCombat::IsSkillDPadCancelArea(const engine::Vector3&) { return skillDPadCancelArea; }

void RecordingCombat::PlayTargetSearchingProjector(std::function<void()> onFinished) {
  Note("PlayTargetSearchingProjector");
  // Runs the callback before returning, so whatever it does happens inside the caller's own call.
  // The check is needed because calling an empty std::function throws.
  if (onFinished) onFinished();
}

void RecordingCombat::LaunchWithoutAnimation(MirelActor&, const MirelActorEvent&, engine::Transform* start,
                                             const std::shared_ptr<GameSkillEmitterActData>& emitterRow) {
  // Start transform and emitter row are reduced to whether they were given; the actor and the
  // event are not recorded.
  Note("LaunchWithoutAnimation", start != nullptr, emitterRow != nullptr);
}

bool RecordingCombat::IsSkillSettingPanelShow() { return skillSettingPanelShown; }
void RecordingCombat::OpenSkillSettingPanel() { Note("OpenSkillSettingPanel"); }
int RecordingCombat::SkillWeaponTypeIndex(int weaponType) {
  // Unlike the plain getters this query is noted, which lets a test see which weapon type was
  // asked for. The answer is the same field whatever the type.
  Note("SkillWeaponTypeIndex", weaponType);
  return skillWeaponTypeIndex;
}

namespace {

// The targets a launch is handed, as "target@emitter" by entry.
std::string TargetsText(const std::vector<MirelEmitterInfoData>& emitters) {
  std::string text;
  for (const MirelEmitterInfoData& e : emitters) {
    // The separator goes in front of each entry but the first, so the text has no trailing space.
    // Target 7 and then target 9, both from emitter 3, give "7@3 9@3"; an empty list gives an
    // empty text.
    text += fmt::format("{}{}@{}", text.empty() ? "" : " ", e.target_id, e.emitter_key);
  }
  return text;
}

}  // namespace

void RecordingCombat::LaunchEmitters(MirelActor&, const MirelActorEvent&, const std::vector<float>& hitTimes,
                                     const std::vector<MirelEmitterInfoData>& emitters) {
  std::string times;
  // Joins the times into one argument with single spaces, in the order given: 0.5 and 1.25 become
  // "0.5 1.25". This keeps the note at two arguments however many hits there are.
  for (const float t : hitTimes) times += fmt::format("{}{}", times.empty() ? "" : " ", t);
  Note("LaunchEmitters", times, TargetsText(emitters));
}

void RecordingCombat::LaunchLines(MirelActor&, const MirelActorEvent&, const std::string& animName,
                                  const std::vector<MirelEmitterInfoData>& emitters) {
  Note("LaunchLines", animName, TargetsText(emitters));
}

void RecordingCombat::DoPlayAniStartRush(MirelActor&) { Note("DoPlayAniStartRush"); }
void RecordingCombat::DoPlayAniLoopRush(MirelActor&) { Note("DoPlayAniLoopRush"); }
void RecordingCombat::DoPlayAniEndRush(MirelActor&) { Note("DoPlayAniEndRush"); }
// The three length queries ignore the actor and leave no note, so every actor has the same rush
// timing within a test.
float RecordingCombat::GetRushStartAnimLength(MirelActor&) { return rushStartLength; }
float RecordingCombat::GetRushLoopAnimLength(MirelActor&) { return rushLoopLength; }
float RecordingCombat::GetRushEndAnimLength(MirelActor&) { return rushEndLength; }

void RecordingCombat::PlaySkillEffect(int effectTargetType, int skillEffectRotateType, MirelActor*,
                                      const std::string& socketName, const std::string& effectPath, float effectSec,
                                      std::function<void(engine::SceneObject*)> loaded, const std::string& animName) {
  // Must come before the move below: afterwards the state of loaded is unspecified and the test
  // for a callback could give the wrong answer.
  Note("PlaySkillEffect", effectTargetType, skillEffectRotateType, socketName, effectPath, effectSec, loaded != nullptr,
       animName);
  // Not called here; the test calls it with the object it wants to have been loaded. Each play
  // overwrites the last one, and a play without a callback leaves lastLoaded empty, so check it
  // before calling.
  lastLoaded = std::move(loaded);
}

void RecordingCombat::StopSkillEffect(int effectTargetType, MirelActor&, const std::string& socketName,
                                      const std::string& effectName, float effectSec) {
  Note("StopSkillEffect", effectTargetType, socketName, effectName, effectSec);
}

void RecordingCombat::HideSkillDPad() {
  Note("HideSkillDPad");
  // Closes the d-pad for IsSkillDPadOpen, but leaves skillDPadAim and skillDPadCancelArea as the
  // test set them.
  skillDPadOpen = false;
}

bool RecordingCombat::IsSkillControlState() { return skillControlState; }

bool RecordingCombat::SkillControlMoveEnd(const engine::Vector3&, const engine::Vector3&, int phase,
                                          const engine::Vector3&) {
  // A refused move returns before the note, so no entry for SkillControlMoveEnd means that it was
  // disabled or not called. The three positions are not recorded in either case.
  if (!skillControlEnabled) return false;
  Note("SkillControlMoveEnd", phase);
  return true;
}

void RecordingCombat::SetSkillHudEnableGraphicRaycaster(bool value) {
  Note("SetSkillHudEnableGraphicRaycaster", value);
}

void RecordingCombat::ShowSkillHudInventory(bool value) { Note("ShowSkillHudInventory", value); }

void RecordingCombat::ClickSkillHudButton(int button, int index) { Note("ClickSkillHudButton", button, index); }

void RecordingCombat::SetActiveUseItemSlot(bool value) { Note("SetActiveUseItemSlot", value); }

void RecordingCombat::SetUpdateUseItemSlot(const UseItemData& entry) {
  Note("SetUpdateUseItemSlot", entry.slotIndex, entry.id);
  // Stores a copy under the entry's own slot index. A second entry for slot 2 replaces the first,
  // so the bar holds at most one entry per slot.
  useItemSlots[entry.slotIndex] = entry;
}

void RecordingCombat::SetEmptyUseItemSlot(int slotIndex) {
  Note("SetEmptyUseItemSlot", slotIndex);
  // Erasing a slot that holds nothing has no effect, so emptying twice is harmless and still gives
  // two notes.
  useItemSlots.erase(slotIndex);
}

void RecordingCombat::SetUseItemClear() {
  Note("SetUseItemClear");
  useItemSlots.clear();
}

void RecordingCombat::UpdateAutoPotionAlert() { Note("UpdateAutoPotionAlert"); }

bool RecordingCombat::IsContainUseItemID(std::int64_t id) {
  // Matches on the id alone; an entry whose totalAmount is 0 still counts as contained, unlike in
  // the lookup by key.
  for (const auto& [slot, entry] : useItemSlots)
    if (entry.id == id) return true;
  return false;
}

bool RecordingCombat::IsContainUseItemKey(int key) {
  // An entry must also have something left: key 40 with a totalAmount of 0 gives false, and with 3
  // gives true. The search goes on past a used-up entry, so another slot with the same key can
  // still match.
  for (const auto& [slot, entry] : useItemSlots)
    if (entry.key == key && entry.totalAmount > 0) return true;
  return false;
}

void RecordingCombat::SetItemSlotGestures(bool on) { Note("SetItemSlotGestures", on); }

void RecordingCombat::SetItemSlotPage(int page) {
  Note("SetItemSlotPage", page);
  // Kept for GetCurrentItemSlotIndex, which answers with this page. The number is not checked
  // against any page count.
  useItemPage = page;
}

int RecordingCombat::GetCurrentItemSlotIndex() { return useItemPage; }

void RecordingCombat::ShowUseItemDeleteBtns(bool value) { Note("ShowUseItemDeleteBtns", value); }

void RecordingCombat::OnSelectedInvenItem(int invenControlType, bool value, std::int64_t itemId,
                                          const std::string& sort, int equippedType) {
  Note("OnSelectedInvenItem", invenControlType, value, itemId, sort, equippedType);
}

void RecordingCombat::SendReqRegistQuickSlot(int slotIndex, std::int64_t registId) {
  Note("SendReqRegistQuickSlot", slotIndex, registId);
}


void RecordingCombat::PlayUseItemSlotAnimation(bool show, float duration, int easeType) {
  Note("PlayUseItemSlotAnimation", show, duration, easeType);
}

void RecordingCombat::AddSkillIcon(engine::SceneObject& root, engine::Image*, engine::Button* button, engine::Image*) {
  Note("AddSkillIcon", root.name());
  // Keyed by the root's address, so two icons with equal names stay apart here although their
  // notes read alike. Adding the same root again replaces its button, and the button may be null.
  // Both pointers must stay valid for as long as the entry is used.
  skillIconButtons[&root] = button;
}

void RecordingCombat::SetSkillIconThumbnail(engine::SceneObject& root, const std::string& path) {
  Note("SetSkillIconThumbnail", root.name(), path);
}

void RecordingCombat::SetSkillIconSlotEnabled(engine::SceneObject& root, bool enabled) {
  Note("SetSkillIconSlotEnabled", root.name(), enabled);
  const auto it = skillIconButtons.find(&root);
  // A root that was never added, or was added without a button, is just noted. Using find also
  // keeps unknown roots out of the map.
  if (it != skillIconButtons.end() && it->second) it->second->SetInteractable(enabled);
}

// The button stays registered after a reset, so a later SetSkillIconSlotEnabled still reaches it.
void RecordingCombat::ResetSkillIcon(engine::SceneObject& root) { Note("ResetSkillIcon", root.name()); }

void RecordingCombat::OnSkillSelected(bool value, int skillKey, const engine::Vector3& iconPosition) {
  Note("OnSkillSelected", value, skillKey, iconPosition.x, iconPosition.y, iconPosition.z);
}

void RecordingCombat::SetMovieUseGIF(bool useGif) { Note("SetMovieUseGIF", useGif); }

void RecordingCombat::DisplayQuickCheatButton() { Note("DisplayQuickCheatButton"); }

// Shared lookup for the three slot maps. It hands back a copy, so a caller that changes the result
// does not change the test's map.
std::optional<MirelSkillSlotInfo> RecordingCombat::Find(const std::map<int, MirelSkillSlotInfo>& m, int key) {
  const auto it = m.find(key);
  if (it == m.end()) return std::nullopt;
  return it->second;
}

void RecordingCombat::SkillSlotOpenCheck(int level, bool isEffect) { Note("SkillSlotOpenCheck", level, isEffect); }
void RecordingCombat::SummonCommandContentsOpenCheck(bool useEffect) {
  Note("SummonCommandContentsOpenCheck", useEffect);
}

std::shared_ptr<void> RecordingCombat::SubscribeBuffIcons(BuffIconListener listener) {
  Note("SubscribeBuffIcons");
  // The returned token is the one lasting owner of the listener. Converting it to shared_ptr<void>
  // keeps the right deleter, so the listener is destroyed properly when the last copy of the token
  // goes; a caller that drops the result at once is unsubscribed at once.
  auto held = std::make_shared<BuffIconListener>(std::move(listener));
  buffIconListeners_.push_back(held);
  return held;
}

std::vector<std::shared_ptr<BuffIconListener>> RecordingCombat::HeldBuffIconListeners() const {
  std::vector<std::shared_ptr<BuffIconListener>> held;
  for (const std::weak_ptr<BuffIconListener>& weak : buffIconListeners_) {
    // lock gives an empty pointer once the token is gone, so dead entries are skipped, though they
    // stay in the list. The strong pointers collected here keep the listeners alive while a Notify
    // loop runs, even if a callback drops its own token.
    if (auto listener = weak.lock()) held.push_back(std::move(listener));
  }
  return held;
}

void RecordingCombat::NotifyBuffIconAdded(MirelActor& actor, int key, std::int64_t id, float timeOut, int count,
                                          MirelPlayerOpposition opposition) {
  // Walks a snapshot, so a listener that subscribes another one during the notice does not upset
  // the loop; the new one hears from the next notice on.
  for (const auto& listener : HeldBuffIconListeners()) {
    // A listener may leave any of its callbacks empty, and each Notify method checks the one it
    // needs before calling it.
    if (listener->add) listener->add(actor, key, id, timeOut, count, opposition);
  }
}

void RecordingCombat::NotifyBuffIconRemoved(MirelActor& actor, std::int64_t id) {
  for (const auto& listener : HeldBuffIconListeners()) {
    if (listener->remove) listener->remove(actor, id);
  }
}

// Mind the argument order: the time-out comes before the buff id here, whereas in
// NotifyBuffIconAdded it comes after. Both convert silently between number types, so swapped
// arguments would still compile.
void RecordingCombat::NotifyBuffIconUpdated(MirelActor& actor, float timeOut, std::int64_t id, int count) {
  for (const auto& listener : HeldBuffIconListeners()) {
    if (listener->update) listener->update(actor, timeOut, id, count);
  }
}

std::vector<ShownBuff> RecordingCombat::ShownBuffs(std::int64_t actorId) {
  const auto it = shownBuffs.find(actorId);
  // An actor without an entry gets an empty list, and the lookup does not add one to shownBuffs.
  return it == shownBuffs.end() ? std::vector<ShownBuff>{} : it->second;
}

void RecordingCombat::SetActivePKTargetEffect(bool value) { Note("SetActivePKTargetEffect", value); }
