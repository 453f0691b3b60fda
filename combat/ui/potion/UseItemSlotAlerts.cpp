/*
 * Decides when a potion warning is due and sends it to chat and the top message bar. Both entry
 * points ask CanShowNow first, but only the automatic-potion check sets the lock, which stays
 * until the caller uses Unlock.
 */
#include "combat/ui/potion/UseItemSlotAlerts.h"

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "services/ChatFace.h"
#include "services/ContentRowsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/SettingsFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UIViewState.h"
#include "util/CompositeFormat.h"

namespace {

// Strictly below the share: with 1000 maximum HP and a rate of 0.5, 499 is hurt and 500 is not.
bool IsHurt(const MirelActor& actor, float rate) {
  const MirelPlayerData& d = actor.PlayerData();
  return static_cast<float>(d.CurHP()) < static_cast<float>(d.MaxHP()) * rate;
}

}  // namespace

bool UseItemSlotAlerts::CanShowNow() {
  return !TutorialsFace::Get().IsPlayingAll() && !InputCameraFace::Get().IsPlaying() &&
         !UI::Util::UIViewState::IsPvpPlay() && !UI::Util::UIViewState::IsInstantMazePlay();
}

const std::string& UseItemSlotAlerts::Text(std::string& cache, const char* key) {
  // Each message has its own cache string, filled on first use; an empty result is looked up again
  // next time.
  if (cache.empty()) cache = StringsFace::Text(key);
  return cache;
}

float UseItemSlotAlerts::AlertInterval() {
  // Converts milliseconds to seconds, so 5000 becomes 5. Zero doubles as "not read yet".
  if (_interval == 0.0f) _interval = static_cast<float>(ContentRowsFace::Get().GetValueById(kAlertIntervalId)) * 0.001f;
  return _interval;
}

void UseItemSlotAlerts::Tell(const std::string& text, int layer) {
  ChatFace::Get().PushLocalSystemMessage(kChatSystem, text);
  HudFace::Get().OpenTopMessage(text, kMessageSeconds, layer);
}

void UseItemSlotAlerts::ShowAlertPotionLack(const std::string& name, long long total) {
  const int limit = SettingsFace::Get().PotionLackCount();
  // With a limit of 10, a total of 11 stays silent, 10 gives the lack text and 0 the end text. A
  // limit of 0 turns the warning off.
  if (limit == 0 || total > limit || !CanShowNow()) return;
  const std::string text = total == 0 ? CompositeFormat::Format(Text(_end, "comn_FailMsg_qslotItemEnd"), {name})
                                      : CompositeFormat::Format(Text(_lack, "sysmsg_potion_lack_alert"), {name, total});
  Tell(text, kLayerPotionLack);
}

bool UseItemSlotAlerts::IsOff(const std::vector<PotionSlot>& slots, const std::string& itemType) {
  for (const PotionSlot& slot : slots)
    if (slot.itemType == itemType && slot.autoUseOn) return false;
  // No slot of that type at all also counts as off.
  return true;
}

bool UseItemSlotAlerts::ShowOwnAlert(float rate) {
  MirelActor* actor = nullptr;
  if (!MirelControlActor::TryGet(actor) || !IsHurt(*actor, rate)) return false;
  Tell(Text(_pcEmpty, "sysmsg_pc_potion_empty_alert"), kLayerOwnPotion);
  return true;
}

bool UseItemSlotAlerts::ShowServantAlert(float rate) {
  MirelActor* player = nullptr;
  if (!MirelControlActor::TryGet(player)) return false;
  const std::vector<MirelActor*>* summons = MirelActorManager::GetSummonActors(player->InstanceID());
  if (!summons) return false;
  for (const MirelActor* summon : *summons) {
    // Only the first hurt summon of this type is reported, so several give one message.
    if (!summon || !summon->IsActorType(ActorType::STONE_MONSTER) || !IsHurt(*summon, rate)) continue;
    Tell(Text(_servantEmpty, "sysmsg_gd_potion_empty_alert"), kLayerServantPotion);
    return true;
  }
  return false;
}

bool UseItemSlotAlerts::CheckAutoPotionEmpty(const std::vector<PotionSlot>& potionSlots) {
  if (!CanShowNow()) {
    // Nothing is shown here, yet the lock is set and true returned, so the caller checks again
    // later instead of dropping the warning.
    _locked = true;
    return true;
  }
  const float rate = SettingsFace::Get().AutoPotionHpRateUser();
  bool shown = false;
  if (IsOff(potionSlots, "char")) shown = ShowOwnAlert(rate);
  // The call stands left of the "||" on purpose: the other way round, an own warning already shown
  // would skip the servant's.
  if (IsOff(potionSlots, "summon")) shown = ShowServantAlert(rate) || shown;
  if (shown) _locked = true;
  return shown;
}
