/*
 * Shows one servant skill as a tappable card and keeps its red dot in step with the notices.
 * BuildTemplate makes the parts once, and Set then binds an actor key and a skill, which may
 * happen again and again on the same card. The dot is worked out on each binding and on each
 * notice change while the card is enabled. Lock, frame and click callback are set from outside and
 * are not touched by Set.
 */
#include "features/servants/ui/UIViewSkillIcon.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "features/servants/model/DataSkillBasic.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "services/AssetsFace.h"
#include "services/ClientCoreFace.h"
#include "services/HudFace.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"

// Only the frame and the red dot are hidden here; the lock mark is left as built until
// SetIsLearned decides it.
UIViewSkillIcon* UIViewSkillIcon::BuildTemplate(engine::SceneObject& root) {
  UITheme::Paint(root, UITheme::kCard);
  auto* icon = root.AddComponent<UIViewSkillIcon>();
  icon->_buttonClick = root.AddComponent<engine::Button>();
  icon->_imageIcon = UiParts::Rect(root.transform(), "Icon")->AddComponent<engine::Image>();
  icon->_imageAttribute = UiParts::Rect(root.transform(), "AttributeIcon")->AddComponent<engine::Image>();
  icon->_lockMark = UiParts::Panel(root.transform(), "LockMark", UITheme::kGround)->sceneObject();
  icon->_selectFrame = UiParts::Panel(root.transform(), "SelectFrame", UITheme::kFrame)->sceneObject();
  icon->_redDot = UiParts::Panel(root.transform(), "Reddot", UITheme::kFrame)->sceneObject();
  icon->_selectFrame->SetActive(false);
  icon->_redDot->SetActive(false);
  // The handler holds a Ref instead of the bare pointer, so a tap after the icon is gone does
  // nothing. It looks up _onClick at the tap, so the callback can be given or replaced later.
  engine::Ref<UIViewSkillIcon> self(icon);
  icon->_buttonClick->onClick.Add([self] {
    UIViewSkillIcon* cell = self.Get();
    if (cell && cell->_onClick) cell->_onClick();
  });
  return icon;
}

void UIViewSkillIcon::OnEnable() {
  engine::Ref<UIViewSkillIcon> self(this);
  _noticeToken = HudFace::Get().SubscribeNoticeInfo(
      [self] {
        if (UIViewSkillIcon* cell = self.Get()) cell->RefreshRedDot();
      },
      true);
}

void UIViewSkillIcon::OnDisable() {
  // Token 0 means no subscription; resetting it keeps a second disable from unsubscribing twice.
  if (_noticeToken) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  _noticeToken = 0;
}

// A null skill is stored and SkillKey() then gives 0, but the pictures and the dot stay as they
// were. A sprite that is not found likewise leaves the former picture in place.
void UIViewSkillIcon::Set(std::int32_t actorKey, std::shared_ptr<const Data::Skill::DataSkillBasic> skill) {
  _actorKey = actorKey;
  _skill = std::move(skill);
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*sceneObject(), *this, *this, kTutorialTag);
  }
  if (!_skill) return;
  if (engine::Image* element = _imageAttribute.Get()) {
    if (engine::Sprite* sprite = ClientCoreFace::Get().GetSkillAttributeSprite(_skill->Attribute)) element->SetSprite(sprite);
  }
  if (engine::Image* picture = _imageIcon.Get()) {
    if (engine::Sprite* sprite = AssetsFace::Get().LoadSprite(_skill->IconPath)) picture->SetSprite(sprite);
  }
  RefreshRedDot();
}

void UIViewSkillIcon::SetIsLearned(bool learned) {
  if (engine::SceneObject* lock = _lockMark.Get()) lock->SetActive(!learned);
}

void UIViewSkillIcon::SetSelect(bool selected) {
  if (engine::SceneObject* frame = _selectFrame.Get()) frame->SetActive(selected);
}

std::int32_t UIViewSkillIcon::SkillKey() const { return _skill ? _skill->SkillKey : 0; }

TutorialDynamicValue UIViewSkillIcon::GetTutorialDynamicItemValue(int valueType, const std::string& /*tagId*/) {
  constexpr int kKeyInt = 1;
  return valueType == kKeyInt ? SkillKey() : -1;
}

void UIViewSkillIcon::RefreshRedDot() {
  if (!_skill) return;
  // For actor 7 and skill 901 the key is summon_notice_skill_lvup#7#901. SetEnableRedDot only
  // stores its flag, so a change shows at the next refresh.
  const std::string key = CompositeFormat::Format("summon_notice_skill_lvup#{0}#{1}", {_actorKey, _skill->SkillKey});
  if (engine::SceneObject* dot = _redDot.Get()) dot->SetActive(_isEnableRedDot && HudFace::Get().GetNoticeValue(key) > 0);
}

bool UIViewSkillIcon::IsRedDot() const {
  const engine::SceneObject* dot = _redDot.Get();
  return dot && dot->activeSelf();
}

bool UIViewSkillIcon::IsLocked() const {
  const engine::SceneObject* lock = _lockMark.Get();
  return lock && lock->activeSelf();
}
