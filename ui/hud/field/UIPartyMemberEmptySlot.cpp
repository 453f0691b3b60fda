/*
 * Draws the empty state of a party slot and reports clicks on its plus button together with the
 * slot's current type. Build creates the widgets, InitControl connects the button, and SetSlotType
 * picks the icons and stores the type that a later click passes on.
 */
#include "ui/hud/field/UIPartyMemberEmptySlot.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr int kContentsTypeGuardian = 66;  // ContentsType.guardian

// The slot's marks (who may join, the servant, its lock) on a muted shade.
constexpr engine::Color kIconShade{0.42f, 0.45f, 0.5f, 1.0f};

engine::SceneObject* Icon(const char* name, engine::Transform* parent) {
  engine::SceneObject* icon = UiParts::Rect(parent, name, {48, 48});
  icon->AddComponent<engine::Image>()->SetColor(kIconShade);
  return icon;
}

}  // namespace

UIPartyMemberEmptySlot* UIPartyMemberEmptySlot::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIPartyMemberEmptySlot", {240, 72});
  UIPartyMemberEmptySlot* slot = root->AddComponent<UIPartyMemberEmptySlot>();
  engine::Transform* t = root->transform();
  slot->_plusButton = UiParts::ShadedButton(t, "plusButton", {240, 72});
  slot->_userIcon = Icon("userIcon", t);
  slot->_servantIcon = Icon("servantIcon", t);
  slot->_servantLockIcon = Icon("servantLockIcon", t);
  slot->_readyEffect = UiParts::Rect(t, "readyEffect", {240, 72});
  return slot;
}

void UIPartyMemberEmptySlot::InitControl() {
  // A second call would add the click listener again, and one click would then fire the handler
  // twice.
  if (_isInit) return;
  _isInit = true;
  const engine::Ref<UIPartyMemberEmptySlot> self(this);
  EngineEventExtensions::AddListener(
      _plusButton.Get(),
      [self] {
        UIPartyMemberEmptySlot* slot = self.Get();
        // Handler and type are read at click time, so either may be set or replaced after
        // InitControl. With no handler the click does nothing.
        if (slot && slot->OnClickEmptySlot) slot->OnClickEmptySlot(slot->_curSlotType);
      },
      UISoundType::ButtonClick);
  if (engine::SceneObject* effect = _readyEffect.Get()) effect->SetActive(false);
}

void UIPartyMemberEmptySlot::SetSlotType(PartySlotType type) {
  _curSlotType = type;
  const bool summon = type == PartySlotType::Summon;
  if (engine::SceneObject* icon = _userIcon.Get()) icon->SetActive(type == PartySlotType::User);
  if (engine::SceneObject* icon = _servantIcon.Get()) icon->SetActive(summon);
  // The lock is worked out only here; if the guardian content opens later, SetSlotType must run
  // again to remove it. A User slot shows neither servant icon nor lock.
  if (engine::SceneObject* lock = _servantLockIcon.Get()) lock->SetActive(summon && !IsGuardianOpen());
}

bool UIPartyMemberEmptySlot::IsGuardianOpen() { return TutorialsFace::Get().IsOpenContents(kContentsTypeGuardian); }

void UIPartyMemberEmptySlot::SetActiveButton(bool value) {
  if (engine::Button* button = _plusButton.Get()) button->SetInteractable(value);
}

void UIPartyMemberEmptySlot::SetActiveEffect(bool value) {
  engine::SceneObject* effect = _readyEffect.Get();
  // Skips the call when the state already matches, so repeated updates do not switch the effect
  // again.
  if (effect && effect->activeSelf() != value) effect->SetActive(value);
}
