/*
 * Fills one skill cell from a guild level, a slot index and an optional benefit record. SetData
 * first wipes what the previous binding left, then works out the growth level, the skill key, the
 * value text and the icon in that order, since each step feeds the next. A click travels from the
 * button through OnClickItemEvent to the listener set by the owner, which is handed the slot
 * index. The icon load belongs to _icon, released when the component is destroyed.
 */
#include "features/guilds/ui/UIGuildSkillListSlotItem.h"

#include "data/rows/GameGuildAbilityGroup.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameSkillGuildSpControlLevelData.h"
#include "data/strings/GameStringData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/guilds/ui/GuildUiParts.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"
#include "util/ResourcePathExtensions.h"

namespace {}  // namespace

UIGuildSkillListSlotItem* UIGuildSkillListSlotItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "Slot", {90, 110});
  // Set up while inactive: the parts are in place before the component wakes.
  root->SetActive(false);
  auto* slot = root->AddComponent<UIGuildSkillListSlotItem>();
  slot->skillIcon = UiParts::Rect(root->transform(), "Icon", {70, 70}, {0, 15})->AddComponent<engine::Image>();
  slot->valueText = UiParts::Label(root->transform(), "Value", {90, 28}, {0, -40});
  slot->selectButton = UiParts::TextButton(root->transform(), "Select", {70, 70}, {0, 15});
  slot->deactivatedRing = UiParts::Rect(root->transform(), "Deactivated", {80, 80}, {0, 15});
  slot->selectedRing = UiParts::Rect(root->transform(), "Selected", {80, 80}, {0, 15});
  root->SetActive(true);
  return slot;
}

void UIGuildSkillListSlotItem::Awake() {
  engine::Ref<UIGuildSkillListSlotItem> self(this);
  // The handler holds a Ref and tests it at click time, so a click that comes after the cell is
  // gone does nothing.
  EngineEventExtensions::ReplaceListener(selectButton.Get(), [self] {
    if (self) self->OnClickItemEvent();
  }, UISoundType::ButtonClick);
}

const char* UIGuildSkillListSlotItem::GetActiveColorGuildSkill(int slotIndex) {
  static const char* const kColors[] = {"#57a7f6", "#eec659", "#55c424", "#fa7f33", "#b4b1f8"};
  return slotIndex >= 0 && slotIndex < 5 ? kColors[slotIndex] : "#8491ac";
}

void UIGuildSkillListSlotItem::OnClickItemEvent() {
  if (_onClick) _onClick(_index, true);
}

void UIGuildSkillListSlotItem::SetData(int guildLevel, int skillIndex, bool isGuildMaster,
                                       const KVNF::GuildBenefit* info) {
  _index = skillIndex;
  _selected = false;
  // The earlier listener is dropped here, so the owner has to call AddOnClickItemListener after
  // SetData; one added before is lost.
  _onClick = nullptr;
  UiParts::Show(selectedRing.Get(), false);
  UiParts::Show(deactivatedRing.Get(), false);
  // Without a record the cell shows the skill at growth level 1 and cannot be clicked.
  int level = 1;
  if (info) {
    UiParts::SetInteractable(selectButton.Get(), isGuildMaster);
    level = info->grow_level();
    // select_value counts from one and skillIndex from zero: a value of 3 marks the cell with
    // index 2, and 0 marks none of the five.
    if (info->select_value() == skillIndex + 1) {
      _selected = info->active();
      UiParts::Show(selectedRing.Get(), info->active());
      UiParts::Show(deactivatedRing.Get(), !info->active());
    }
  } else {
    UiParts::SetInteractable(selectButton.Get(), false);
  }
  _skillKey = GameGuildAbilityGroup::GetSkillKey(guildLevel, skillIndex, level);
  GameSkillData::Ptr skill = _skillKey >= 0 ? GameSkillData::Find_Single(_skillKey) : nullptr;
  if (!skill) return;
  GameSkillGuildSpControlLevelData::Ptr value = GameSkillGuildSpControlLevelData::Find(_skillKey, level);
  // A skill without a row for this level gets an empty text.
  UiParts::SetText(
      valueText.Get(),
      value ? GameStringData::GetSkillControlTooltip(skill->spLevelStringValue01, value->spValue01) : std::string());
  const std::string path = ResourcePathExtensions::GetGuildSkillThumbnailPath(*skill);
  if (skillIcon) {
    // Only a choice in force is tinted. A chosen skill that is inactive has _selected false, so it
    // stays white and is told apart by deactivatedRing.
    skillIcon->SetColor(
        MirelUtil::ToColor(std::string_view(_selected ? GetActiveColorGuildSkill(skillIndex) : "#FFFFFF")));
  }
  _icon.Load(sceneObject()->GetInstanceID(), skillIcon, path);
}

void UIGuildSkillListSlotItem::OnDestroy() { _icon.Release(); }
