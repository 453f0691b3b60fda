/*
 * Runs a HUD panel that lines up a give-up button with the player, watches for low HP and passes
 * visibility changes on to the touch pad. Awake wires the click and a size watcher that reports
 * whether the area is portrait; Start remembers whether the pad was shown, which
 * RevertShowTouchDPad relies on. Each frame Update checks HP to open or close the low-HP view,
 * then moves the button if it is on. A click only opens a popup, whose callback sends the request
 * to the server.
 */
#include "ui/hud/field/UICharacterInfoHUDPanel.h"

#include "actor/MirelControlActor.h"
#include "actor/presentation/BodySocketType.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "input/UITouchDPad.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/DungeonsFace.h"
#include "services/InputCameraFace.h"
#include "services/PvpFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/Manager.h"
#include "ui/framework/RectSizeWatcher.h"
#include "ui/framework/UITypeInformation.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {

bool InInstantDungeon() { return DungeonsFace::Get().IsAreaInstantDungeon(); }

}  // namespace

void UICharacterInfoHUDPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  UICharacterInfoHUDPanel* panel = root.AddComponent<UICharacterInfoHUDPanel>();
  engine::SceneObject* button = UiParts::Rect(root.transform(), "giveUpBtn", {200, 60});
  panel->_giveUpBtn = button->AddComponent<engine::Button>();
  panel->_giveUpBtnText = UiParts::Label(button->transform(), "giveUpBtnText", {200, 60});
  // Starts hidden; ShowGiveUpBtn can turn it on once the player is in a capsule.
  button->SetActive(false);
}

void UICharacterInfoHUDPanel::Awake() {
  if (engine::Text* label = _giveUpBtnText.Get())
    label->SetText(StringsFace::Text(InInstantDungeon() ? "instant_move_town" : "instant_move_first"));
  const engine::Ref<UICharacterInfoHUDPanel> self(this);
  EngineEventExtensions::AddListener(
      _giveUpBtn.Get(),
      [self] {
        if (UICharacterInfoHUDPanel* panel = self.Get()) panel->OnClickGiveUp();
      },
      UISoundType::ButtonClick);
  RectSizeWatcher::On(*sceneObject())->onSizeChanged = [this] { OnRectTransformDimensionsChange(); };
}

void UICharacterInfoHUDPanel::OnDestroy() {
  // The watcher's callback holds a raw this pointer, so it is cleared before the panel goes.
  if (RectSizeWatcher* watcher = sceneObject()->GetComponent<RectSizeWatcher>()) watcher->onSizeChanged = nullptr;
  BaseUIView::OnDestroy();
}

void UICharacterInfoHUDPanel::OnRectTransformDimensionsChange() {
  const engine::RectTransform* rect = engine::RectTransform::Of(this);
  if (!rect) return;
  const engine::Rect area = rect->rect();
  // An area of 720 by 1280 is portrait; 1280 by 720 is not, and neither is a square.
  UIFrameworkFace::Get().SetPortrait(area.width < area.height);
}

void UICharacterInfoHUDPanel::Start() {
  const UITouchDPad* pad = TouchJoyStick();
  const engine::SceneObject* root = pad ? pad->Root() : nullptr;
  // A missing pad or root counts as shown, so a later revert switches the pad on.
  _originJoyStickState = !root || root->activeSelf();
}

// Looked up on each call and not kept, so callers must handle null.
UITouchDPad* UICharacterInfoHUDPanel::TouchJoyStick() const { return UITouchDPad::Current(); }

void UICharacterInfoHUDPanel::SetChatOffset(bool value) {
  if (UITouchDPad* pad = TouchJoyStick()) pad->SetChatOffset(value);
}

void UICharacterInfoHUDPanel::SetShowTouchDPad(bool value) {
  if (UITouchDPad* pad = TouchJoyStick()) pad->SetActive(value);
}

void UICharacterInfoHUDPanel::RevertShowTouchDPad() { SetShowTouchDPad(_originJoyStickState); }

void UICharacterInfoHUDPanel::ShowGiveUpBtn(bool value) {
  engine::Button* button = _giveUpBtn.Get();
  if (!button) return;
  if (!value) {
    button->sceneObject()->SetActive(false);
    return;
  }
  MirelControlActor* self = MirelControlActor::Get();
  const MirelActorContext::Capsule* capsule = self ? self->Context().InCapsule() : nullptr;
  // Outside a capsule the button keeps the state it has.
  if (!capsule) return;
  button->sceneObject()->SetActive(capsule->capsuleExType != kBossCapsule);
  const bool first = InInstantDungeon() || PvpFace::Get().IsAllianceMap();
  if (engine::Text* label = _giveUpBtnText.Get())
    label->SetText(StringsFace::Text(first ? "instant_move_first" : "instant_move_town"));
}

void UICharacterInfoHUDPanel::OnClickGiveUp() {
  const char* key = InInstantDungeon() ? "instant_dead_info" : "UI_Roguelike_giveup_checkMSG";
  // The callback captures nothing, so the request does not depend on this panel still existing
  // when the popup answers.
  UIFrameworkFace::Get().OpenSectionPopup(StringsFace::Text(key),
                                          [] { MirelNetworkFieldServer::SendPCGroggyActionReq(); });
}

void UICharacterInfoHUDPanel::Update() {
  CheckLowHp();
  PlaceGiveUpButton();
}

void UICharacterInfoHUDPanel::CheckLowHp() {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return;
  _prvMaxHp = self->PlayerData().MaxHP();
  const std::int64_t hp = self->PlayerData().CurHP();
  // Without this check the view would be opened or closed on every frame; only a change in current
  // HP goes further.
  if (hp == _prvHp) return;
  _prvHp = hp;
  const float threshold = GameSystemValueData::GetValueFloatByKeystring(NullableString(kLowHpSystemValue));
  // With a threshold of 0.25 and 1000 maximum HP, 250 is low and 251 is not.
  const bool low = threshold * static_cast<float>(_prvMaxHp) >= static_cast<float>(hp);
  _lowHpShown = low;
  if (low) {
    Core::UI::Manager::Open(kLowHpEffectView);
  } else {
    if (Core::UI::UITypeInformation* effect = Core::UI::UITypeInformation::FindByName(kLowHpEffectView))
      effect->CloseAll(false);
  }
}

void UICharacterInfoHUDPanel::PlaceGiveUpButton() {
  engine::Button* button = _giveUpBtn.Get();
  MirelControlActor* self = MirelControlActor::Get();
  if (!button || !self || !button->sceneObject()->activeSelf()) return;
  const engine::Transform* centre = self->GetSocketTransform(BodySocketType::SOCKET_NAMES()[BodySocketType::CENTER]);
  // Without a centre socket the actor's own position serves.
  const engine::Vector3 world = centre ? centre->position() : self->Position();
  // The viewport x is a fraction of the screen width: 0.5 on a 1280 wide screen gives 640.
  const float x = InputCameraFace::Get().WorldToViewport(world).x * static_cast<float>(engine::Screen::width());
  // Only x follows the player; the button's height and depth are kept.
  engine::Vector3 at = button->transform()->position();
  at.x = x;
  button->transform()->SetPosition(at);
}
