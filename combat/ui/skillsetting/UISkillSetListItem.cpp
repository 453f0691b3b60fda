/*
 * Shows one skill with its CP icons and reports which of them is selected. SetData binds a skill
 * row and gives each used icon a callback that first records the choice in the context and then
 * calls OnSelectedSkill. Refresh rereads the owned levels, updates the icons in place, starts a
 * level-up effect if a level rose, and calls the same callback with true to mark a redraw. The
 * context holds the data; the icons, effects and CP models are matched by slot index.
 */
#include "combat/ui/skillsetting/UISkillSetListItem.h"

#include <fmt/format.h>

#include <chrono>

#include "combat/ui/skillsetting/UISkillSetIcon.h"
#include "data/rows/GameSkillData.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "services/HudFace.h"
#include "ui/framework/UiParts.h"
#include "util/ExtensionSceneObject.h"
#include "util/MirelUtil.h"
#include "util/ResourcePathExtensions.h"

namespace {

constexpr float kSkillIconY = 25.0f;
constexpr float kCPIconY = -55.0f;
constexpr float kCPIconStep = 48.0f;
constexpr float kCPIconScale = 0.45f;

// An effect's place, hidden until the effect plays.
engine::SceneObject* HiddenEffectPlace(engine::Transform* parent, const std::string& name) {
  // Kept inactive so that the place shows nothing before PlayEffect.
  engine::SceneObject* o = UiParts::Rect(parent, name);
  o->SetActive(false);
  return o;
}

}  // namespace

UISkillSetListItem* UISkillSetListItem::Build(engine::Transform* parent, int direction) {
  engine::SceneObject* object = UiParts::Rect(parent, direction == 0 ? "LeftItem" : "RightItem");
  // Inactive until the icons and effect places exist, because OnEnable works through those
  // references.
  object->SetActive(false);
  auto* item = object->AddComponent<UISkillSetListItem>();
  item->direction = direction;
  // The skill's icon with its CP icons in a row of half-size icons under
  // it, each where a tap reaches it alone.
  UISkillSetIcon* skillIcon = UISkillSetIcon::Build(object->transform(), "SkillIcon");
  engine::RectTransform::Of(skillIcon)->SetAnchoredPosition({0.0f, kSkillIconY});
  item->uiSkillSetSkillIcon = skillIcon;
  item->effectSkillLvUp = HiddenEffectPlace(object->transform(), "EffectSkillLvUp");
  for (int i = 0; i < UISkillSetListItemContext::kCPSlots; ++i) {
    UISkillSetIcon* cp = UISkillSetIcon::Build(object->transform(), fmt::format("CPIcon{}", i + 1));
    engine::RectTransform* rect = engine::RectTransform::Of(cp);
    // Subtracting 1.5 centres four icons: slots 0 to 3 land at -72, -24, 24 and 72.
    rect->SetAnchoredPosition({kCPIconStep * (static_cast<float>(i) - 1.5f), kCPIconY});
    rect->SetLocalScale({kCPIconScale, kCPIconScale, 1.0f});
    item->uiSkillSetBuffIconArray.emplace_back(cp);
    // Added in step with the icon list, so index i means the same CP entry in both lists and in
    // CPItemDatas.
    item->effectCPLvUps.emplace_back(HiddenEffectPlace(object->transform(), fmt::format("EffectCPLvUp{}", i + 1)));
  }
  object->SetActive(true);
  return item;
}

std::string UISkillSetListItem::LevelText(int level) { return fmt::format("Lv{}", level); }

// A null row throws from the context before any icon is touched. The item can be bound again to
// another skill; the old selection, levels and callback are replaced.
void UISkillSetListItem::SetData(std::shared_ptr<GameSkillData> skillData, engine::ToggleGroup* group,
                                 Selected onSelectedSkill) {
  // Must come first: everything below reads the levels, paths and keys it fills in. The row is
  // moved away here, so later lines take it from the context.
  context_.SetData(std::move(skillData));
  context_.OnSelectedSkill = std::move(onSelectedSkill);
  engine::Ref<UISkillSetListItem> self(this);
  if (UISkillSetIcon* icon = uiSkillSetSkillIcon.Get()) {
    const int state = context_.SkillLevel < 1 ? UISkillSetIcon::kDimmed : UISkillSetIcon::kOn;
    icon->Init(state, context_.SkillKey, ResourcePathExtensions::GetSkillThumbnailPath(*context_.SkillData),
               LevelText(context_.SkillLevel), group, [self] {
                 // The callback holds a Ref, so a press after the item is gone does nothing. The
                 // index is set before OnSelectedSkill because the receiver reads the selection
                 // from the context; false marks a real press.
                 UISkillSetListItem* item = self.Get();
                 if (!item) return;
                 item->context_.CurSelectedCPIndex = -1;
                 if (item->context_.OnSelectedSkill) item->context_.OnSelectedSkill(item->context_, false);
               });
    icon->SetNotice(context_.IsSkillNotice());
  }
  // Stops at the shorter list, so an item with fewer icons than CP slots stays in range.
  for (std::size_t i = 0; i < uiSkillSetBuffIconArray.size() && i < context_.CPItemDatas.size(); ++i) {
    UISkillSetIcon* icon = uiSkillSetBuffIconArray[i].Get();
    if (!icon) continue;
    UISkillSetCPItemData& cp = context_.CPItemDatas[i];
    // Used slots come first: with two CP entries, slots 3 and 4 are disabled here.
    if (cp.IsEmpty) {
      icon->SetDisableSlot(true);
      continue;
    }
    cp.HaveToggle = icon->toggle;
    // Selection numbers start at 1, so slot 0 reports 1. The number is captured by value because i
    // moves on.
    const int number = static_cast<int>(i) + 1;
    // A negative level is drawn as Lv0.
    icon->Init(cp.ActiveState, cp.UniqueKey(), cp.IconPath, LevelText(std::max(cp.CPLevel(), 0)), group, [self, number] {
      UISkillSetListItem* item = self.Get();
      if (!item) return;
      item->context_.CurSelectedCPIndex = number;
      if (item->context_.OnSelectedSkill) item->context_.OnSelectedSkill(item->context_, false);
    });
    icon->SetNotice(cp.IsNotice());
  }
}

// The order matters: SetSkillLevel compares the old level with the owned one and sets the marks
// that the notices and the effect depend on. With level 3 held and 4 now owned, the text becomes
// Lv4 and the skill effect plays.
void UISkillSetListItem::Refresh() {
  context_.SetSkillLevel();
  if (UISkillSetIcon* icon = uiSkillSetSkillIcon.Get()) {
    icon->SetActiveIcon(context_.SkillLevel < 1 ? UISkillSetIcon::kDimmed : UISkillSetIcon::kOn);
    icon->RefreshEquipIcon();
    icon->SetDescText(LevelText(context_.SkillLevel));
  }
  for (std::size_t i = 0; i < uiSkillSetBuffIconArray.size() && i < context_.CPItemDatas.size(); ++i) {
    UISkillSetIcon* icon = uiSkillSetBuffIconArray[i].Get();
    UISkillSetCPItemData& cp = context_.CPItemDatas[i];
    if (!icon) continue;
    // Runs before SetNotice below, so the icon shows a notice raised or cleared in this same
    // refresh.
    CheckCPNotice(cp);
    if (cp.IsEmpty) continue;
    icon->SetActiveIcon(cp.ActiveState);
    icon->SetDescText(LevelText(std::max(cp.CPLevel(), 0)));
    icon->SetNotice(cp.IsNotice());
  }
  // Started before the callback, since a receiver that calls SetFinishSelected clears the marks
  // this choice is made from.
  PlayLevelUpEffect();
  if (context_.OnSelectedSkill) context_.OnSelectedSkill(context_, true);
}

void UISkillSetListItem::CheckCPNotice(UISkillSetCPItemData& cp) {
  HudFace& hud = HudFace::Get();
  const int kind = UISkillSetListItemContext::kNoticeCPLevelUp;
  // Without a fresh skill level-up, notices are only taken away here, never raised.
  if (!context_.IsSkillLevelUped || cp.IsEmpty) {
    // A notice that no longer leads to a level-up is marked seen.
    if (cp.IsNotice() && !context_.IsCanCPLvelUp(cp.CPIndex)) hud.SetSkillNoticeClientTime(kind, cp.UniqueKey());
    return;
  }
  // For example, a skill going from 4 to 5 raises the notice of an entry that needs skill level 5,
  // but not of one that needs 6 or is at its maximum.
  if (!context_.IsCanCPLvelUp(cp.CPIndex)) return;
  // Whole seconds since the Unix epoch, taken from the device's clock.
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch()).count();
  hud.SetSkillNoticeServerTime(kind, now, cp.UniqueKey());
}

void UISkillSetListItem::RefreshEquipIcon() {
  if (UISkillSetIcon* icon = uiSkillSetSkillIcon.Get()) icon->RefreshEquipIcon();
}

void UISkillSetListItem::SetManualToggle() {
  if (UISkillSetIcon* icon = uiSkillSetSkillIcon.Get()) icon->SetManualToggle(true);
}

void UISkillSetListItem::OnEnable() { DisableActive(); }

// The routine is stopped before the effects are hidden, so it cannot resume and show its next one.
void UISkillSetListItem::OnDisable() {
  StopEffect();
  DisableActive();
}

// Also the last step of EffectRoutine, which is how playingEffect_ returns to -1 after a normal
// run.
void UISkillSetListItem::DisableActive() {
  Core::ExtensionSceneObject::SetShown(effectSkillLvUp.Get(), false);
  for (const auto& effect : effectCPLvUps) Core::ExtensionSceneObject::SetShown(effect.Get(), false);
  playingEffect_ = -1;
}

void UISkillSetListItem::StopEffect() {
  StopRoutine(effect_);
  effect_ = {};
}

// Picks one effect per call: the skill's own rise comes before any CP entry, and among CP entries
// the lowest slot wins. Type 0 is the skill, and slot index plus 1 a CP entry.
void UISkillSetListItem::PlayLevelUpEffect() {
  int type = -1;
  if (context_.IsSkillLevelUped) {
    type = 0;
  } else {
    for (std::size_t i = 0; i < effectCPLvUps.size() && i < context_.CPItemDatas.size(); ++i) {
      if (!context_.CPItemDatas[i].IsLevelUped) continue;
      type = static_cast<int>(i) + 1;
      break;
    }
  }
  // Nothing is started on an item that is hidden itself or through a parent.
  if (type < 0 || !sceneObject()->activeInHierarchy()) return;
  // Ends the earlier run, so two routines never drive the same effect objects.
  StopEffect();
  UISkillSetIcon* skillIcon = uiSkillSetSkillIcon.Get();
  // Placed for a CP level-up too, because that sequence ends with the skill effect.
  PlaceAt(effectSkillLvUp.Get(), skillIcon ? skillIcon->transform() : nullptr);
  if (type > 0) {
    const std::size_t cp = static_cast<std::size_t>(type - 1);
    UISkillSetIcon* cpIcon = cp < uiSkillSetBuffIconArray.size() ? uiSkillSetBuffIconArray[cp].Get() : nullptr;
    engine::SceneObject* cpEffect = effectCPLvUps[cp].Get();
    // The effect becomes a sibling of the CP icon, so the icon's 0.45 scale does not shrink it.
    PlaceAt(cpEffect, cpIcon ? cpIcon->transform()->parent() : nullptr);
    if (engine::Animator* animator = cpEffect ? cpEffect->GetComponent<engine::Animator>() : nullptr) {
      animator->CrossFade(kCPEffectState, 0.0f);
    }
  }
  // Set before the routine starts, because the routine's end writes -1 here.
  playingEffect_ = type;
  effect_ = StartRoutine(EffectRoutine(type));
}

// The effect under `parent` at its origin; left where it is without one.
void UISkillSetListItem::PlaceAt(engine::SceneObject* effect, engine::Transform* parent) {
  if (!effect || !parent) return;
  effect->transform()->SetParent(parent, false);
  effect->transform()->SetLocalPosition(engine::Vector3());
}

// Shown with the particle systems of its direct children playing.
void UISkillSetListItem::PlayEffect(engine::SceneObject* effect) {
  if (effect) MirelUtil::ShowParticlePlay(effect->transform(), 0.0f, false);
}

// Type 0 shows the skill effect for 2 seconds. Type 2 plays effectCPLvUps[1] for 0.5 seconds, then
// the skill effect for 1 second, 1.5 in all, before everything is hidden.
engine::Routine UISkillSetListItem::EffectRoutine(int type) {
  if (type == 0) {
    PlayEffect(effectSkillLvUp.Get());
    co_await engine::Seconds(kSkillEffectSeconds);
  } else if (type >= 1 && type <= 3) {
    PlayEffect(effectCPLvUps[static_cast<std::size_t>(type - 1)].Get());
    co_await engine::Seconds(kCPEffectSeconds);
    PlayEffect(effectSkillLvUp.Get());
    co_await engine::Seconds(kAfterCPEffectSeconds);
  }
  DisableActive();
}
