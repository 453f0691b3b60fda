/*
 * Builds the selected-target panel and applies state changes to its parts. Callers push values in,
 * and Hide clears what belongs to one target: the buffs, the shield, the countdown and the
 * remembered attribute. Two flows finish later than the call that starts them. Weapon icons load
 * asynchronously and are matched by a request number, while the skill-cancel countdown runs in
 * MirelTimerEvent under a key this view owns and calls back into virtual methods that a derived
 * panel can override.
 */
#include "ui/hud/target/UISelectedActorInfo.h"

#include <fmt/format.h>

#include "core/playfx/MirelIconCache.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIRichText.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/target/MirelSelectActorInfo.h"
#include "ui/hud/target/UIBuffState.h"
#include "ui/hud/target/UIHPGauge.h"
#include "ui/widgets/controls/UICommonGauge.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

// The gauge starts inactive, so whoever shows it must activate its object as well as call Show on
// it. The Fill child handed to it is a Filled image, which can be drawn in part.
UICommonGauge* Gauge(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* object = UiParts::Rect(parent.transform(), name);
  auto* image = UiParts::Image(object->transform(), "Fill");
  image->SetType(engine::Image::Type::Filled);
  auto* gauge = object->AddComponent<UICommonGauge>();
  gauge->_gaugeImageRect = image;
  object->SetActive(false);
  return gauge;
}

void SetShown(engine::Component* part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

}  // namespace

void UISelectedActorInfo::BuildTemplate(engine::SceneObject& root) {
  BuildCommon(root, root.AddComponent<UISelectedActorInfo>());
}

// The caller has already added the view to root, which lets a derived panel pass its own type and
// reuse these parts. The gauges made by Gauge, the shield effect, the countdown text and the
// ownership icon start inactive until something turns them on.
UISelectedActorInfo* UISelectedActorInfo::BuildCommon(engine::SceneObject& root, UISelectedActorInfo* view) {
  view->_uiHPGauge = UIHPGauge::BuildTemplate(*UiParts::Rect(root.transform(), "UIHPGauge"));
  view->_attributeImgType = UiParts::Image(root.transform(), "Attribute");
  view->_weaponTypeImgType = UiParts::Image(root.transform(), "WeaponType");
  view->_nameText = UiParts::Rect(root.transform(), "Name")->AddComponent<engine::Text>();
  view->_levelText = UiParts::Rect(root.transform(), "Level")->AddComponent<engine::Text>();
  view->_skillCancelGauge = Gauge(root, "SkillCancelGauge");
  view->_shieldGauge = Gauge(root, "ShieldGauge");
  engine::SceneObject* effect = UiParts::Rect(root.transform(), "ShieldEffect");
  effect->SetActive(false);
  view->_shieldEffect = effect;
  view->_shieldEffectPaticleSystem = effect->AddComponent<engine::ParticleSystem>();
  engine::Text* remain = UiParts::Rect(root.transform(), "SkillCancelRemainTime")->AddComponent<engine::Text>();
  remain->sceneObject()->SetActive(false);
  view->_skillCancelRemainTimerText = remain;
  engine::SceneObject* button = UiParts::Rect(root.transform(), "ActionMenuBtn");
  button->AddComponent<engine::Image>();
  view->_showActionMenuBtn = button->AddComponent<engine::Button>();
  view->_buffState = UIBuffState::BuildTemplate(*UiParts::Rect(root.transform(), "UIBuffState"));
  // A tap on a target's buff shows its small tooltip.
  view->_buffState->bClickViewBuffIconToolTip = true;
  engine::Image* ownership = UiParts::Image(root.transform(), "OwnershipIcon");
  ownership->sceneObject()->SetActive(false);
  view->_ownershipIcon = ownership;
  view->_pcUserinfoIcon = UiParts::Rect(root.transform(), "PcUserInfoIcon");
  return view;
}

void UISelectedActorInfo::Start() {
  engine::Button* button = _showActionMenuBtn.Get();
  if (!button) return;
  // The button opens the selected actor's action menu, which the target
  // selection keeps.
  EngineEventExtensions::AddListener(
      button->onClick,
      [] {
        // The check is made at the tap, not when the listener is added, since the default instance
        // may have come or gone in between.
        if (MirelSelectActorInfo::IsDefault()) MirelSelectActorInfo::getDefault()->OnClickActionMenuBtn();
      },
      UISoundType::ButtonClick);
}

void UISelectedActorInfo::Show(bool isPcUserInfoIcon) {
  // The timer key is made once and then kept, so a later Stop or Play under it reaches the same
  // countdown.
  if (skillCancelRemainTimeHash.empty()) skillCancelRemainTimeHash = MirelUtil::GetGuidHashString();
  if (engine::SceneObject* icon = _pcUserinfoIcon.Get()) icon->SetActive(isPcUserInfoIcon);
  sceneObject()->SetActive(true);
}

void UISelectedActorInfo::Hide() {
  // Forgetting the attribute makes the next UpdateAtrribute apply even when the next target has
  // the same one.
  _curOpposition = -1;
  SetShown(_skillCancelGauge.Get(), false);
  HideShieldGauge();
  // HideShieldGauge returns early when the gauge is absent, so the effect is switched off here as
  // well.
  if (engine::SceneObject* effect = _shieldEffect.Get()) effect->SetActive(false);
  RemoveAllBuffIcon();
  if (!skillCancelRemainTimeHash.empty()) MirelTimerEvent::Stop(skillCancelRemainTimeHash, true);
  sceneObject()->SetActive(false);
}

void UISelectedActorInfo::SetCurHP(std::int64_t cur) {
  if (UIHPGauge* gauge = _uiHPGauge.Get()) gauge->SetCurHP(cur);
}

void UISelectedActorInfo::SetMaxHP(GAUGE_TYPE type, std::int64_t max) {
  if (UIHPGauge* gauge = _uiHPGauge.Get()) gauge->SetMaxHP(type, max);
}

void UISelectedActorInfo::SetHpGauge(MirelActor& actor) {
  if (UIHPGauge* gauge = _uiHPGauge.Get()) gauge->Set(&actor);
}

void UISelectedActorInfo::SetNameText(const std::string& value) {
  if (engine::Text* label = _nameText.Get()) label->SetText(UIRichText::Escape(value));
  // An empty name also takes the action menu button away, and a later name brings it back.
  if (engine::Button* button = _showActionMenuBtn.Get()) button->sceneObject()->SetActive(!value.empty());
}

void UISelectedActorInfo::SetNameTextColor(const engine::Color& color) {
  if (engine::Text* label = _nameText.Get()) label->SetColor(color);
}

void UISelectedActorInfo::SetLevelText(const std::string& value) {
  if (engine::Text* label = _levelText.Get()) label->SetText(value);
}

void UISelectedActorInfo::UpdateAtrribute(int opposition) {
  engine::Image* image = _attributeImgType.Get();
  if (!image || opposition == _curOpposition) return;
  // The value is remembered before a sprite is known to exist, so an attribute without one hides
  // the image and is not looked up again until it changes or Hide resets it.
  _curOpposition = opposition;
  engine::Sprite* sprite = MirelIconCache::GetAttributePartySlotSprite(opposition);
  if (sprite) image->SetSprite(sprite);
  image->sceneObject()->SetActive(sprite != nullptr);
}

void UISelectedActorInfo::UpdateWeaponType(int type, const std::string& itemTypeIcon) {
  engine::Image* image = _weaponTypeImgType.Get();
  if (!image || type == _curWeaponType) return;
  _curWeaponType = type;
  // The number goes up before the empty check, so asking for no icon also outdates a load still
  // under way. If one weapon takes request 1 and the next takes request 2, the first one's late
  // icon compares 1 with 2 and is dropped. The level text follows the icon: off without one, on
  // once it lands.
  const int request = ++_weaponRequest;
  if (itemTypeIcon.empty()) {
    image->sceneObject()->SetActive(false);
    SetShown(_levelText.Get(), false);
    return;
  }
  engine::Ref<UISelectedActorInfo> self(this);
  // An icon landing after a later weapon (or none) was asked for stays off.
  MirelIconCache::GetWeaponTypeSprite(sceneObject(), itemTypeIcon, [self, request](engine::Sprite* sprite) {
    if (!self || !self->_weaponTypeImgType || request != self->_weaponRequest) return;
    self->_weaponTypeImgType->SetSprite(sprite);
    self->_weaponTypeImgType->sceneObject()->SetActive(true);
    SetShown(self->_levelText.Get(), true);
  });
}

void UISelectedActorInfo::SetActiveOwnershipIcon(bool value) { SetShown(_ownershipIcon.Get(), value); }

void UISelectedActorInfo::AddBuffIcon(std::int64_t owner_aid, int buffKey, std::int64_t buffId, float time_out,
                                      int buffEffectCount, MirelPlayerOpposition opposition) {
  if (UIBuffState* row = _buffState.Get()) row->AddBuffIcon(owner_aid, buffKey, buffId, time_out, buffEffectCount, opposition);
}

void UISelectedActorInfo::UpdateBuffIcon(std::int64_t buffId, float time_out, int buffCount) {
  if (UIBuffState* row = _buffState.Get()) row->UpdateBuffIcon(buffId, time_out, buffCount);
}

void UISelectedActorInfo::RemoveBuffIcon(std::int64_t buffId) {
  if (UIBuffState* row = _buffState.Get()) row->RemoveBuffIcon(buffId);
}

void UISelectedActorInfo::RemoveAllBuffIcon() {
  if (UIBuffState* row = _buffState.Get()) row->RemoveAllBuffIcon();
}

void UISelectedActorInfo::ShowShieldGauge(float value) {
  engine::SceneObject* effect = _shieldEffect.Get();
  // Zero is let through; a negative value is refused. Without the effect object the gauge is not
  // shown either.
  if (value < 0.0f || !effect) return;
  effect->SetActive(true);
  if (UICommonGauge* gauge = _shieldGauge.Get()) {
    gauge->sceneObject()->SetActive(true);
    gauge->Show(value, 1.0f);
  }
  // The particles' start lifetime is the gauge value itself, so a shield at 0.5 gets half the
  // lifetime of one at 1.
  if (engine::ParticleSystem* particles = _shieldEffectPaticleSystem.Get())
    particles->startLifetime = engine::MinMaxCurve::Constant(value);
}

void UISelectedActorInfo::HideShieldGauge() {
  UICommonGauge* gauge = _shieldGauge.Get();
  if (!gauge) return;
  gauge->Hide();
  gauge->sceneObject()->SetActive(false);
  if (engine::SceneObject* effect = _shieldEffect.Get()) effect->SetActive(false);
}

void UISelectedActorInfo::ShowSkillCancelGauge(float value, float startTime, float totalRemainTime,
                                               std::int64_t /*curHP*/, std::int64_t /*maxHP*/) {
  UICommonGauge* gauge = _skillCancelGauge.Get();
  if (!gauge) return;
  // A value of 0 or less leaves the gauge as it was, but the countdown is still restarted below.
  // The HP arguments are unused here; the boss panel prints them.
  if (value > 0.0f) {
    gauge->sceneObject()->SetActive(true);
    gauge->Show(value, 1.0f);
  }
  PlaySkillCancelRemainTimer(startTime, totalRemainTime);
}

void UISelectedActorInfo::HideSkillCancelGauge() {
  SetShown(_skillCancelGauge.Get(), false);
  if (!skillCancelRemainTimeHash.empty()) MirelTimerEvent::Stop(skillCancelRemainTimeHash, true);
}

void UISelectedActorInfo::PlaySkillCancelRemainTimer(float startTime, float totalTime) {
  engine::Text* label = _skillCancelRemainTimerText.Get();
  if (!label) return;
  if (skillCancelRemainTimeHash.empty()) skillCancelRemainTimeHash = MirelUtil::GetGuidHashString();
  // The old countdown is stopped before the duration is checked, so a total of 0 or less cancels
  // what was running and starts nothing new.
  MirelTimerEvent::Stop(skillCancelRemainTimeHash, false);
  if (totalTime <= 0.0f) return;
  label->sceneObject()->SetActive(true);
  // The callbacks hold a Ref and test it, because the timer may fire after the view is destroyed.
  // They call virtual methods, so the boss panel's overrides receive them.
  engine::Ref<UISelectedActorInfo> self(this);
  MirelTimerEvent::Play(
      this, skillCancelRemainTimeHash, startTime, totalTime,
      MirelTimerEvent::UpdateEvent([self](float cur, float target) {
        if (self) self->OnUpdateSkillCancelRemainTimer(cur, target);
      }),
      MirelTimerEvent::FinishEvent([self] {
        if (self) self->OnFinishSkillCancelRemainTimer();
      }));
}

void UISelectedActorInfo::OnUpdateSkillCancelRemainTimer(float cur, float target) {
  // The label shows what is left, to one decimal: cur 1.5 of target 5 reads "3.5 Sec".
  if (engine::Text* label = _skillCancelRemainTimerText.Get()) label->SetText(fmt::format("{:.1f} Sec", target - cur));
}

void UISelectedActorInfo::OnFinishSkillCancelRemainTimer() { SetShown(_skillCancelRemainTimerText.Get(), false); }
