#include "combat/ui/skillsetting/UISkillSetEquipSlot.h"

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "combat/skill/GameSkillSlot.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/ui/skillsetting/UISkillSettingPanelContext.h"
#include "core/MirelPlayer.h"
#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameSkillWeaponType.h"
#include "engine/core/Log.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/records/skill.pb.h"
#include "services/ConnectorFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "util/ResourcePathExtensions.h"

namespace {

constexpr const char* kTag = "UISkillSetEquipSlot";

// The weapon types in the order of the names and icons.
constexpr int kWeaponOrder[4] = {UISkillSetEquipSlot::kSword, UISkillSetEquipSlot::kBow, UISkillSetEquipSlot::kWand,
                                 UISkillSetEquipSlot::kCball};
constexpr const char* kWeaponNameKeys[4] = {"skUI_skTabOnehand", "skUI_skTabBow", "skUI_skTabWand",
                                            "skUI_skTabCball"};

int WeaponOrderIndex(int weaponType) {
  for (int i = 0; i < 4; ++i) {
    if (kWeaponOrder[i] == weaponType) return i;
  }
  return -1;
}

const char* WeaponTypeText(int weaponType) {
  switch (weaponType) {
    case UISkillSetEquipSlot::kSword: return "sword";
    case UISkillSetEquipSlot::kBow: return "bow";
    case UISkillSetEquipSlot::kWand: return "wand";
    case UISkillSetEquipSlot::kCball: return "cball";
    case UISkillSetEquipSlot::kNone: return "none";
    default: return "";
  }
}

const char* KlassText(int klass) {
  if (klass == MirelActor::KlassType::humanM) return "humanM";
  if (klass == MirelActor::KlassType::humanW) return "humanW";
  return "";
}

bool OwnsSkill(int key) { return MirelPlayer::haveSkillDataDic.count(key) > 0; }

}  // namespace

// ---------------------------------------------------------------- context

void UISkillSetEquipSlot::Context::SetData(int weaponType) {
  const int previous = WeaponItemType;
  if (weaponType != previous) {
    Clear();
    IsInit = true;
  }
  WeaponItemType = weaponType;
  for (int n = 1; n <= kSlotCount; ++n) {
    std::optional<SlotData>& entry = slots[static_cast<std::size_t>(n - 1)];
    const auto slot = MirelControlActorSkillSlot::GetSlotByWeaponTypeSlotIndex(weaponType, n, SkillSlotType::Active);
    if (!slot) {
      if (entry) entry->Clear();
      continue;
    }
    if (!entry) entry.emplace();
    if (weaponType == previous && entry->Key != slot->skillKey) entry->IsShowEquipedEffect = true;
    entry->Key = slot->skillKey;
    const GameSkillData::Ptr row = GameSkillData::Find(slot->skillKey);
    entry->ThumbnailPath = row ? ResourcePathExtensions::GetSkillThumbnailPath(*row) : std::string();
    entry->Attribute = row ? row->Attribute.str() : std::string();
  }
}

void UISkillSetEquipSlot::Context::Clear() {
  WeaponItemType = kNone;
  for (std::optional<SlotData>& entry : slots) {
    if (entry) entry->Clear();
  }
  skillWeaponTypeIndex_ = -1;
}

const std::string& UISkillSetEquipSlot::Context::GetWeaponName(int weaponType) {
  static const std::string kEmpty;
  const int i = WeaponOrderIndex(weaponType);
  if (i < 0) return kEmpty;
  const auto at = static_cast<std::size_t>(i);
  if (!weaponNamesLooked_[at]) {
    weaponNamesLooked_[at] = true;
    weaponNames_[at] = StringsFace::Text(kWeaponNameKeys[i]);
  }
  return weaponNames_[at];
}

int UISkillSetEquipSlot::Context::SkillWeaponTypeIndex() {
  if (skillWeaponTypeIndex_ != -1) return skillWeaponTypeIndex_;
  const MirelControlActor* player = MirelControlActor::Get();
  if (!player) return -1;
  const std::string klass = KlassText(player->ActorKlassType());
  const std::string weapon = WeaponTypeText(WeaponItemType);
  const GameSkillWeaponType::Ptr row = GameSkillWeaponType::Find_Single(klass.c_str(), weapon.c_str());
  if (!row) {
    engine::Log::Error(kTag, "UISkillSetEquipSlot.Context - not found GameSkillWeaponType, actorKlassStr : {}"
                             ", weaponItemTypeStr : {}", klass, weapon);
    return -1;
  }
  skillWeaponTypeIndex_ = row->index;
  return skillWeaponTypeIndex_;
}

// ------------------------------------------------------------------- area

void UISkillSetEquipSlot::SlotItem::Reset() {
  index = -1;
  skillKey = -1;
  iconPath.clear();
  removeShown = false;
  readyEffect = false;
  itemActive = false;
}

void UISkillSetEquipSlot::Start() {
  overlayText_ = StringsFace::Text("skUI_equipNoneWeapon");
  titleText_ = StringsFace::Text("skUI_equip");
}

bool UISkillSetEquipSlot::SlotLocked(int slotIndex) const {
  const GameContentsMapData::Ptr row = GameContentsMapData::FindContentMap(kSlotContent, slotIndex);
  return row && !TutorialsFace::Get().IsOpenContents(row->key);
}

void UISkillSetEquipSlot::SetData(int selectedKey, bool owned) {
  context_.CurrentSelectedKey = selectedKey;
  context_.IsHaveSkill = owned;
  RefreshSlotReadyEffect();
}

void UISkillSetEquipSlot::Refresh(int weaponType) {
  context_.SetData(weaponType);
  weaponIcon_ = WeaponOrderIndex(weaponType);
  weaponNameText_ = context_.GetWeaponName(weaponType);
  overlayShown_ = (MirelControlActor::GetWeaponItemType() & kFist) != 0;
  for (int n = 1; n <= kSlotCount; ++n) {
    SlotItem& item = items_[static_cast<std::size_t>(n - 1)];
    std::optional<Context::SlotData>& entry = context_.slots[static_cast<std::size_t>(n - 1)];
    item.Reset();
    item.index = n;
    item.IsLocked = SlotLocked(n);
    if (!entry || entry->ThumbnailPath.empty()) continue;
    if (item.IsLocked) break;
    item.iconPath = entry->ThumbnailPath;
    item.skillKey = entry->Key;
    item.removeShown = true;
    item.itemActive = true;
    if (entry->IsShowEquipedEffect) {
      ++item.equipEffectPlays;
      entry->IsShowEquipedEffect = false;
    }
  }
  RefreshSlotReadyEffect();
  context_.IsInit = false;
}

void UISkillSetEquipSlot::RefreshSlotReadyEffect() {
  for (SlotItem& item : items_) {
    item.readyEffect = context_.IsHaveSkill && item.IsCanEquipAble() && item.skillKey != context_.CurrentSelectedKey;
  }
}

void UISkillSetEquipSlot::OnClickSlotItemEvent(int slotIndex, bool value) {
  if (!value || slotIndex < 1 || slotIndex > kSlotCount) return;
  const int selected = context_.CurrentSelectedKey;
  const std::optional<Context::SlotData>& entry = context_.slots[static_cast<std::size_t>(slotIndex - 1)];
  if (Item(slotIndex).IsLocked || selected == -1) return;
  if (entry && entry->Key == selected) return;
  if (!OwnsSkill(selected)) return;
  MirelSkillSlotManager* manager = MirelSkillSlotManager::PlaySceneManager();
  if (!manager) return;
  manager->RemoveSkillSlotNorKey(selected, slotIndex, context_.WeaponItemType, SkillSlotType::Active);
  SendSlotRequest(kActionSlotSave, selected, slotIndex, context_.SkillWeaponTypeIndex(), false);
}

void UISkillSetEquipSlot::OnClickSlotItemRemoveEvent(int skillKey, int index) {
  if (skillKey == -1 || index == -1) return;
  MirelSkillSlotManager* manager = MirelSkillSlotManager::PlaySceneManager();
  const int weaponIndex = context_.SkillWeaponTypeIndex();
  if (!manager || weaponIndex == -1) return;
  manager->RemoveSkillSlot(skillKey);
  SendSlotRequest(kActionSlotSave, skillKey, 0, weaponIndex, false);
}

void UISkillSetEquipSlot::OnClickEquipResetButton() {
  const int type = context_.WeaponItemType;
  bool any = false;
  for (int n = 1; n <= kSlotCount; ++n) {
    any = any || MirelControlActorSkillSlot::GetSlotByWeaponTypeSlotIndex(type, n, SkillSlotType::Active) != nullptr;
  }
  MirelSkillSlotManager* manager = MirelSkillSlotManager::PlaySceneManager();
  if (!any || !MirelControlActor::Get() || !manager) return;
  manager->RemoveAllActiveSkillSlotByWeaponType(type);
  SendSlotRequest(kActionSlotReset, 0, 0, context_.SkillWeaponTypeIndex(), true);
  Refresh(type);
}

void UISkillSetEquipSlot::SendSlotRequest(int action, int key, int value, int weaponTypeIndex, bool commit) {
  UISkillSettingPanelContext::SendSkillChangeReq(
      {.action = action, .key = key, .value = value, .weaponTypeIndex = weaponTypeIndex, .commit = commit});
}
