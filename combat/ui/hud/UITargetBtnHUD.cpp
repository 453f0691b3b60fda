/*
 * Connects the lock-on and cancel buttons to target selection and to the server, and keeps the
 * portrait of the current target loaded. Taps leave through the handlers added in Start, while the
 * setters bring in what should be shown. ShowTargetCancelBtn starts an asynchronous portrait load,
 * and a request counter decides whether its answer is still wanted. The sprite on show is held in
 * _portraitSprite until another replaces it or the group is destroyed.
 */
#include "combat/ui/hud/UITargetBtnHUD.h"

#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorTargetChange.h"
#include "assets/MirelAddressables.h"
#include "services/AssetsFace.h"
#include "data/rows/GameActorData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace {

void UITargetBtnHUDSetShown(engine::Component* c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

void UITargetBtnHUD::Start() {
  // OnClickTargetLockOn plays its own Focus sound, so no click sound is attached here as it is for
  // cancel.
  if (engine::Button* lockOn = _button.Get()) lockOn->onClick.Add([this] { OnClickTargetLockOn(); });
  if (engine::Button* cancel = _targetCancelBtn.Get()) {
    EngineEventExtensions::AddListener(cancel, [this] { OnClickCancel(); }, UISoundType::ButtonClick);
  }
}

void UITargetBtnHUD::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  if (engine::Sprite* shown = _portraitSprite.Get()) AssetsFace::Get().ReleaseAsset(shown);
  _portraitSprite = nullptr;
}

void UITargetBtnHUD::OnClickCancel() {
  MirelNetworkFieldServer::SendChannelAction(kActionReserveTarget, 0, 0, 0, 0, std::string());
}

void UITargetBtnHUD::SetViewLockOnBtn(bool value) { UITargetBtnHUDSetShown(_button.Get(), value); }

void UITargetBtnHUD::SetEnableLockTargetBtn(bool interactable) {
  _isEnableTargetLockOnBtn = interactable;
  for (const auto& ref : _targetLockOnImgArray) {
    if (engine::Image* image = ref.Get()) image->SetColor(engine::Color(1, 1, 1, interactable ? 1.0f : kDisabledAlpha));
  }
}

void UITargetBtnHUD::OnClickTargetLockOn() {
  EngineEventExtensions::Play(UISoundType::Focus);
  // The button still takes taps while dimmed; this flag alone decides. It starts false, so taps
  // show the message until SetEnableLockTargetBtn(true).
  if (_isEnableTargetLockOnBtn) {
    MirelActorTargetChange::SelectNearTarget();
  } else {
    HudFace::Get().OpenTopMessageByKey("comn_FailMsg_skillTargetEmpty");
  }
}

void UITargetBtnHUD::SetActivePKTargetEffect(bool value) {
  if (engine::SceneObject* effect = _effUIPKTarget.Get()) effect->SetActive(value);
}

void UITargetBtnHUD::ShowTargetCancelBtn(bool value, const MirelActor* target) {
  UITargetBtnHUDSetShown(_targetCancelBtn.Get(), value);
  // Dropping the target does not clear _actor_key, so picking the same kind again reuses the
  // loaded portrait.
  if (!target || target->ActorKey() == _actor_key) return;
  _actor_key = target->ActorKey();
  engine::Image* portrait = _targetPortrait.Get();
  UITargetBtnHUDSetShown(portrait, false);
  // Counted up even when the new target has no portrait, so a load still running for the previous
  // one is turned away: its request 1 no longer equals 2.
  const int request = ++_portraitRequest;
  const GameActorData* row = target->ActorData().get();
  const std::string path = row ? ResourcePathExtensions::GetPortraitIconPath(*row) : std::string();
  if (path.empty()) return;
  engine::Ref<UITargetBtnHUD> self(this);
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), path, [self, request](engine::Sprite* sprite) {
    UITargetBtnHUD* group = self.Get();
    engine::Image* image = group ? group->_targetPortrait.Get() : nullptr;
    if (!sprite) return;
    // A portrait for a target since replaced, or arriving after the group
    // went, is handed back at once.
    if (!image || request != group->_portraitRequest) return AssetsFace::Get().ReleaseAsset(sprite);
    UITargetBtnHUDSetShown(image, true);
    if (engine::Sprite* before = group->_portraitSprite.Get()) AssetsFace::Get().ReleaseAsset(before);
    group->_portraitSprite = sprite;
    image->SetSprite(sprite);
  });
}
