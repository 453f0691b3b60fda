#include "features/guilds/ui/UIGuildSkillListSlotItem.h"

#include "assets/MirelAddressables.h"
#include "util/MirelUtil.h"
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
#include "util/ResourcePathExtensions.h"

namespace {
using P = GuildUiParts;
}  // namespace

UIGuildSkillListSlotItem* UIGuildSkillListSlotItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = P::Box("Slot", parent, {90, 110});
  // Set up while inactive: the parts are in place before the component wakes.
  root->SetActive(false);
  auto* slot = root->AddComponent<UIGuildSkillListSlotItem>();
  slot->skillIcon = P::Box("Icon", root->transform(), {70, 70}, {0, 15})->AddComponent<engine::Image>();
  slot->valueText = P::Label("Value", root->transform(), {90, 28}, {0, -40});
  slot->selectButton = P::Press("Select", root->transform(), {70, 70}, {0, 15});
  slot->deactivatedRing = P::Box("Deactivated", root->transform(), {80, 80}, {0, 15});
  slot->selectedRing = P::Box("Selected", root->transform(), {80, 80}, {0, 15});
  root->SetActive(true);
  return slot;
}

void UIGuildSkillListSlotItem::Awake() {
  engine::Ref<UIGuildSkillListSlotItem> self(this);
  P::OnClick(selectButton.Get(), [self] {
    if (self) self->OnClickItemEvent();
  });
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
  _onClick = nullptr;
  P::Show(selectedRing.Get(), false);
  P::Show(deactivatedRing.Get(), false);
  int level = 1;
  if (info) {
    P::Interactable(selectButton.Get(), isGuildMaster);
    level = info->grow_level();
    if (info->select_value() == skillIndex + 1) {
      _selected = info->active();
      P::Show(selectedRing.Get(), info->active());
      P::Show(deactivatedRing.Get(), !info->active());
    }
  } else {
    P::Interactable(selectButton.Get(), false);
  }
  _skillKey = GameGuildAbilityGroup::GetSkillKey(guildLevel, skillIndex, level);
  GameSkillData::Ptr skill = _skillKey >= 0 ? GameSkillData::Find_Single(_skillKey) : nullptr;
  if (!skill) return;
  GameSkillGuildSpControlLevelData::Ptr value = GameSkillGuildSpControlLevelData::Find(_skillKey, level);
  P::Write(valueText.Get(), value ? GameStringData::GetSkillControlTooltip(skill->spLevelStringValue01, value->spValue01)
                                  : std::string());
  const std::string path = ResourcePathExtensions::GetGuildSkillThumbnailPath(*skill);
  const engine::Color tint = MirelUtil::ToColor(std::string_view(_selected ? GetActiveColorGuildSkill(skillIndex) : "#FFFFFF"));
  engine::Ref<UIGuildSkillListSlotItem> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(sceneObject()->GetInstanceID(), path,
                                                    [self, tint](engine::Sprite* sprite) {
                                                      if (!self || !sprite || !self->skillIcon) return;
                                                      self->skillIcon->SetSprite(sprite);
                                                      self->skillIcon->SetColor(tint);
                                                    });
}
