/*
 * Sends one use of the equipped potion when the button is clicked, provided the player can act, a
 * potion is left and the cool time has passed. Init hooks the click to OnPotionClicked, which
 * reads the observed potion, asks IsSomeoneHurt and sends the channel action. StartCoolTime then
 * stamps the time that the next click is measured against.
 */
#include "combat/ui/hud/UISkillHUDPotionButton.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "core/MirelPlayer.h"
#include "core/play/MirelPlayScene.h"
#include "engine/ui/Button.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ClientCoreFace.h"
#include "services/HudFace.h"

namespace {

bool IsHurt(const MirelActor& actor) { return actor.PlayerData().CurHP() < actor.PlayerData().MaxHP(); }

}  // namespace

void UISkillHUDPotionButton::Init() {
  if (engine::Button* button = _potionButton.Get()) button->onClick.Add([this] { OnPotionClicked(); });
}

bool UISkillHUDPotionButton::IsSomeoneHurt() {
  const MirelActor* self = MirelControlActor::Get();
  if (self && IsHurt(*self)) return true;
  for (std::int64_t id : HudFace::Get().GetPartySummonItemList()) {
    const MirelActor* summon = MirelActorManager::GetActor(id);
    if (summon && IsHurt(*summon)) return true;
  }
  return false;
}

void UISkillHUDPotionButton::OnPotionClicked() {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self || (MirelPlayScene::Current() && self->IsDeadOrGrrogy())) return;
  const EquippedPotionItemData& potion = MirelPlayer::EquippedPotionItemObserver.Value();
  const float now = ClientCoreFace::Get().RealtimeSinceStartup();
  // The hurt check binds only the kItemUse type; another _usingType goes out even at full HP.
  if (potion.CurrentAmount < 1 || (!IsSomeoneHurt() && _usingType == kItemUse)) return;
  // The limit itself still blocks: after a use at 100 s, a click at 110 s is refused.
  if (now - _lastUseTime <= kPotionCoolTime) return;
  MirelNetworkFieldServer::SendChannelAction(_usingType, 0, 1, potion.ID, 1, std::string());
  StartCoolTime();
}

void UISkillHUDPotionButton::StartCoolTime() { _lastUseTime = ClientCoreFace::Get().RealtimeSinceStartup(); }
