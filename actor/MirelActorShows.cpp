// The shows of MirelActor around its growth and its loot: the local
// player's level-up presentation and the items that fly out of actors.
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "core/MirelGetItemMessage.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameItemDropActData.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "services/ActorPresentationFace.h"
#include "services/CollectionsFace.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WidgetsFace.h"
#include "util/StringHelpers.h"

namespace {

constexpr const char* kLevelUpEffect = "FX/common00_mirel/eff_levelup.template";
constexpr const char* kLevelUpSound = "event:/se3d/player/_common/pc_levelup";
constexpr float kLevelUpEffectSeconds = 5.0f;
constexpr float kSoundMinDistance = 1.0f;
constexpr float kSoundMaxDistance = 20.0f;
// Delay indices run from 0 to 7 and then start over, so a ninth drop from the same actor gets
// index 0 again.
constexpr int kDropDelaySlots = 8;
constexpr int kCenterSocket = 1;  // BodySocketType CENTER
constexpr float kDropWaitSeconds = 0.4f;

// A drop act row whose drop template is empty or "null" (in any case)
// shows its item without a flight.
bool HasNoDropTemplate(const GameItemDropActData& row) {
  std::string name = StringHelpers::Lower(row.dropTemplate.str());
  return name.empty() || name == "null";
}

// Stands in for the arrival of a flying item. Message and callback are both optional; when both
// are set, the message shows first.
void ShowArrived(const MirelActor::DropItemEffect& drop) {
  if (drop.getItemMessage) drop.getItemMessage->Show();
  if (drop.callback) drop.callback();
}

}  // namespace

// Another actor, or the local player while InputCameraFace reports playing, gets just the effect
// at its center. EventLevelUp fires at the end on every path, so listeners may hear of the level
// before the views have had their turn in the queue.
void MirelActor::OnCharacterLevelUp(int curLevel, int preLevel, int fp) {
  if (!isControlActor_ || InputCameraFace::Get().IsPlaying()) {
    ActorPresentationFace::Get().PlayEffectAtCenter(instanceId_, kLevelUpEffect, kLevelUpEffectSeconds);
  } else {
    HudFace& hud = HudFace::Get();
    hud.RefreshQuestAndPartyQuest();
    if (CombatFace::Get().IsSkillSettingPanelShow()) {
      CollectionsFace::Get().SendSkillListReq(CollectionsFace::kContentsTypeCharacter, false);
    }
    WidgetsFace& widgets = WidgetsFace::Get();
    if (widgets.IsPlayingRewardWnd()) {
      engine::Ref<MirelActor> self(this);
      // The event may run long after this call, so it holds a Ref and looks the actor up again; if
      // the actor is gone by then, nothing plays.
      widgets.SetRewardFinishedEvent([self, curLevel, preLevel] {
        if (MirelActor* actor = self.Get()) actor->PlayLevelupEffectExternal(curLevel, preLevel);
      });
      // With no reward popup on screen the event just stored is executed here. It therefore has to
      // be set before this check, and the playing flag is dropped before the event runs.
      if (!widgets.IsAnyShowRewardPopup()) {
        widgets.SetPlayingRewardWnd(false);
        widgets.ExcuteRewardFinishedEvent();
      }
    } else {
      if (hud.IsActorStatusInfoPopupShow()) hud.UpdateActorStatusInfoStatData();
      PlayLevelupEffect(curLevel, preLevel);
    }
  }
  EventLevelUp.Invoke(curLevel, preLevel, fp);
}

// The view's turn comes in the game-entry queue; the entry ends when the
// view closes, or at once when no view could open, so that the queue goes
// on either way.
void MirelActor::PlayLevelupEffect(int curLevel, int preLevel) {
  HudFace::Get().CloseControlActorLevelUps();
  engine::Ref<MirelActor> self(this);
  UIFrameworkFace::Get().PlayGameEnterEvent(UIFrameworkFace::SUB_KEY_GAME_ENTER_CHAR_LEVEL_UP, 0.0f,
                                            [self, curLevel, preLevel] {
    // Captures nothing, so the view can keep it as its close callback even after the actor is
    // gone.
    const auto stop = [] {
      UIFrameworkFace::Get().StopGameEnterEvent(UIFrameworkFace::SUB_KEY_GAME_ENTER_CHAR_LEVEL_UP);
    };
    if (!HudFace::Get().OpenControlActorLevelUp(curLevel, stop)) stop();
    // The actor is looked up only after the view has opened or the entry has ended. An actor
    // destroyed while waiting in the queue thus loses its sound and stat view but does not hold up
    // the entries behind it.
    MirelActor* actor = self.Get();
    if (!actor) return;
    PlatformFace::Get().Play3dShot(kLevelUpSound, actor->Position(), kSoundMinDistance, kSoundMaxDistance);
    actor->PlayLevelUpStat(curLevel, preLevel);
  });
}

void MirelActor::PlayLevelupEffectExternal(int curLevel, int preLevel) {
  if (actorData_) PlayLevelupEffect(curLevel, preLevel);
}

void MirelActor::PlayLevelUpStat(int curLevel, int preLevel) {
  if (actorData_) HudFace::Get().OpenLevelUpStat(actorData_->key, curLevel, preLevel);
}

void MirelActor::PlayDropItemEffect(DropItemEffect drop) {
  // Decided before the routine starts, so the message shows within this call and not after the 0.4
  // s wait.
  if (drop.dropActData && HasNoDropTemplate(*drop.dropActData)) {
    if (drop.getItemMessage) drop.getItemMessage->Show();
    return;
  }
  if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
  StartRoutine([this, drop = std::move(drop)]() mutable -> engine::Routine {
    MirelActor* dropper = MirelActorManager::GetActor(drop.target_id);
    // A dropper that cannot be found ends the routine with no message, no callback and no item.
    if (!dropper) co_return;
    // The index is taken before the wait, so drops requested in one go get consecutive values: a
    // DropCount of 7 gives 7, the next one 8 % 8 = 0.
    const int delayIndex = dropper->DropCount % kDropDelaySlots;
    ++dropper->DropCount;
    // Copied before the wait because the dropper may move or be removed meanwhile; after it, only
    // the id and this position are used, not the pointer.
    const engine::Vector3 dropPosition = dropper->Position();
    co_await engine::RealSeconds(kDropWaitSeconds);
    MirelDropItemRequest request;
    request.dropActorId = drop.target_id;
    request.startPos = dropPosition;
    // The flight ends at the receiving actor, this one, and the socket is looked up after the
    // wait.
    request.target = engine::Ref<engine::Transform>(
        ActorPresentationFace::Get().GetSocketTransform(*this, kCenterSocket, false));
    request.itemData = drop.itemData;
    request.itemTier = drop.itemTeir;
    request.itemRarity = drop.itemRarity;
    request.level = drop.level;
    request.delayIndex = delayIndex;
    // Copied, not moved out of drop: ShowArrived still needs the message and the callback when
    // CreateDropItem returns false.
    request.getItemMessage = drop.getItemMessage;
    request.dropActData = drop.dropActData;
    request.useDisappear = drop.useDisappear;
    request.useDropActData = drop.useDropActData;
    request.callback = drop.callback;
    // Without a flying item the player still gets the line and the callback.
    if (!ItemsFace::Get().CreateDropItem(std::move(request))) ShowArrived(drop);
    co_await engine::NextFrame();
  });
}
