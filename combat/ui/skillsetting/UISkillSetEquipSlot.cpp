/*
 * Draws the four active-skill slots of a weapon type and turns clicks on them into local slot
 * changes and server requests. Refresh loads the local slots into the context, which notes the
 * skills that changed, then draws the items from it and updates the ready marks. The click
 * handlers take the weapon type, entries and selection from that context, so they act on the state
 * of the latest Refresh and SetData. Start connects the items and buttons that Build made.
 * Disabling the area clears the context, so the next Refresh treats a weapon as newly chosen.
 */
#include "combat/ui/skillsetting/UISkillSetEquipSlot.h"

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "combat/skill/GameSkillSlot.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/ui/skillsetting/UISkillSlotListItem.h"
#include "core/MirelPlayer.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameSkillWeaponType.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/skill.pb.h"
#include "services/CollectionsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace {

constexpr const char* kTag = "UISkillSetEquipSlot";

// The weapon types in the order of the names and icons.
constexpr int kWeaponOrder[4] = {UISkillSetEquipSlot::kSword, UISkillSetEquipSlot::kBow, UISkillSetEquipSlot::kWand,
                                 UISkillSetEquipSlot::kCball};
// Entry i names the type at entry i of kWeaponOrder, and the icons follow the same index, so a
// change of order has to be made in all of them.
constexpr const char* kWeaponNameKeys[4] = {"skUI_skTabOnehand", "skUI_skTabBow", "skUI_skTabWand",
                                            "skUI_skTabCball"};

// The -1 tells GetWeaponName that a type has no tab name, as with kNone and kFist.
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

engine::SceneObject* UISkillSetEquipSlotHidden(engine::SceneObject* o) {
  o->SetActive(false);
  return o;
}

void SetText(engine::RichTextLabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// ---------------------------------------------------------------- context

void UISkillSetEquipSlot::Context::SetData(int weaponType) {
  // The old type is saved first, because Clear sets WeaponItemType to kNone and the effect test in
  // the loop still needs it.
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
      // The key goes back to -1, so a skill put into this slot again after a refresh counts as a
      // change and gets the effect.
      if (entry) entry->Clear();
      continue;
    }
    if (!entry) entry.emplace();
    // This has to run before Key is overwritten. On the same weapon a change from 1101 to 1102
    // raises the flag, and so does a new entry, whose key is still -1. After a weapon change
    // nothing is raised, so switching weapons plays no effects.
    if (weaponType == previous && entry->Key != slot->skillKey) entry->IsShowEquipedEffect = true;
    entry->Key = slot->skillKey;
    const GameSkillData::Ptr row = GameSkillData::Find(slot->skillKey);
    entry->ThumbnailPath = row ? ResourcePathExtensions::GetSkillThumbnailPath(*row) : std::string();
    entry->Attribute = row ? row->Attribute.str() : std::string();
  }
}

// The selection, IsInit and the looked-up names survive this. The server index is dropped because
// it belongs to the type being left.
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
  // A separate flag records the lookup, so a text that comes back empty is not asked for again.
  if (!weaponNamesLooked_[at]) {
    weaponNamesLooked_[at] = true;
    weaponNames_[at] = StringsFace::Text(kWeaponNameKeys[i]);
  }
  return weaponNames_[at];
}

int UISkillSetEquipSlot::Context::SkillWeaponTypeIndex() {
  // Here -1 stands for both not looked up and not found, so a failed lookup is repeated, and a
  // missing row logged again, at the next call.
  if (skillWeaponTypeIndex_ == -1) skillWeaponTypeIndex_ = SkillWeaponTypeIndexOf(WeaponItemType);
  return skillWeaponTypeIndex_;
}

int UISkillSetEquipSlot::SkillWeaponTypeIndexOf(int weaponType) {
  const MirelControlActor* player = MirelControlActor::Get();
  if (!player) return -1;
  const std::string klass = KlassText(player->ActorKlassType());
  const std::string weapon = WeaponTypeText(weaponType);
  const GameSkillWeaponType::Ptr row = GameSkillWeaponType::Find_Single(klass.c_str(), weapon.c_str());
  if (!row) {
    engine::Log::Error(kTag, "UISkillSetEquipSlot.Context - not found GameSkillWeaponType, actorKlassStr : {}"
                             ", weaponItemTypeStr : {}", klass, weapon);
    return -1;
  }
  return row->index;
}

// ------------------------------------------------------------------- area

UISkillSetEquipSlot* UISkillSetEquipSlot::Build(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "UISkillSetEquipSlot", {520, 200}, {0, 0});
  // The area stays inactive until its children are made and its fields filled, so it does not
  // become active half built.
  object->SetActive(false);
  auto* area = object->AddComponent<UISkillSetEquipSlot>();
  engine::Transform* t = object->transform();
  // The header: the title, the weapon's icon (one of four in one place)
  // and name, the reset button at the end.
  area->titleText = UiParts::RichLabel(t, "Title", {200, 40}, {-160, 80});
  area->weaponNameText = UiParts::RichLabel(t, "WeaponName", {160, 40}, {70, 80});
  // The four icons share one position and start hidden; Refresh shows the one that fits the weapon
  // type.
  for (int i = 0; i < 4; ++i) {
    area->weaponTypeIcons[static_cast<std::size_t>(i)] =
        UISkillSetEquipSlotHidden(UiParts::Rect(t, "WeaponIcon" + std::to_string(i), {30, 30}, {-30, 80}));
  }
  for (int n = 1; n <= kSlotCount; ++n) {
    UISkillSlotListItem* item = UISkillSlotListItem::Build(t, "Slot" + std::to_string(n));
    // The slots stand 120 apart around the centre: x is -180, -60, 60 and 180 for n from 1 to 4.
    engine::RectTransform::Of(item)->SetAnchoredPosition({-180.0f + 120.0f * static_cast<float>(n - 1), 0});
    area->uiEquipSkillSlotItemArray[static_cast<std::size_t>(n - 1)] = item;
  }
  area->acEquipResetBtn = UiParts::Button(t, "EquipResetBtn", {60, 40}, {220, 80});
  engine::SceneObject* overlay = UISkillSetEquipSlotHidden(UiParts::Rect(t, "SkillSlotDisableBg", {520, 200}, {0, 0}));
  area->acSkillSlotDisableBg = overlay;
  area->acSkillSlotDisableBgText = UiParts::RichLabel(overlay->transform(), "Text", {300, 40}, {0, 0});
  area->acSkillSlotCloseBtn = UiParts::Button(overlay->transform(), "CloseBtn", {40, 40}, {230, 80});
  object->SetActive(true);
  return area;
}

void UISkillSetEquipSlot::Start() {
  // The handlers keep this Ref and ask it again at each click, so a click does nothing once it no
  // longer yields the area.
  engine::Ref<UISkillSetEquipSlot> self(this);
  for (const engine::Ref<UISkillSlotListItem>& ref : uiEquipSkillSlotItemArray) {
    UISkillSlotListItem* item = ref.Get();
    if (!item) continue;
    item->OnClickSlotItemRemoveEvent = [self](int key, int index) {
      if (UISkillSetEquipSlot* area = self.Get()) area->OnClickSlotItemRemoveEvent(key, index);
    };
    item->AddOnClickItemListener([self](int index, bool value) {
      if (UISkillSetEquipSlot* area = self.Get()) area->OnClickSlotItemEvent(index, value);
    });
  }
  if (engine::Button* close = acSkillSlotCloseBtn.Get()) {
    // Closing lasts until the next Refresh, which shows the overlay again if the held weapon type
    // still has the kFist bit.
    close->onClick.Add([self] {
      if (UISkillSetEquipSlot* area = self.Get()) UiParts::Show(area->acSkillSlotDisableBg.Get(), false);
    });
  }
  SetText(acSkillSlotDisableBgText.Get(), StringsFace::Text("skUI_equipNoneWeapon"));
  if (engine::Button* reset = acEquipResetBtn.Get()) {
    EngineEventExtensions::AddListener(
        reset->onClick,
        [self] {
          if (UISkillSetEquipSlot* area = self.Get()) area->OnClickEquipResetButton();
        },
        UISoundType::ButtonClick);
  }
  SetText(titleText.Get(), StringsFace::Text("skUI_equip"));
}

void UISkillSetEquipSlot::OnDisable() { context_.Clear(); }

// Slots count from 1 to 4. Any other number makes at throw, 0 included, since 0 - 1 becomes a huge
// unsigned index. The item must exist, as it does after Build.
UISkillSlotListItem& UISkillSetEquipSlot::Item(int slotIndex) const {
  return *uiEquipSkillSlotItemArray.at(static_cast<std::size_t>(slotIndex - 1)).Get();
}

bool UISkillSetEquipSlot::OverlayShown() const {
  const engine::SceneObject* overlay = acSkillSlotDisableBg.Get();
  return overlay && overlay->activeSelf();
}

int UISkillSetEquipSlot::WeaponIcon() const {
  for (int i = 0; i < 4; ++i) {
    const engine::SceneObject* icon = weaponTypeIcons[static_cast<std::size_t>(i)].Get();
    if (icon && icon->activeSelf()) return i;
  }
  return -1;
}

// The selection affects the ready marks and not the skills drawn, so no full Refresh is needed
// here.
void UISkillSetEquipSlot::SetData(int selectedKey, bool owned) {
  context_.CurrentSelectedKey = selectedKey;
  context_.IsHaveSkill = owned;
  RefreshSlotReadyEffect();
}

void UISkillSetEquipSlot::Refresh(int weaponType) {
  context_.SetData(weaponType);
  // An icon shows when the type has no bit outside the icon's own. For kSword, 16 & ~16 is 0 and
  // the sword shows, while 16 & ~32 leaves 16 and the bow stays hidden.
  for (int i = 0; i < 4; ++i) {
    // Only the icon of the shown type (none for None).
    UiParts::Show(weaponTypeIcons[static_cast<std::size_t>(i)].Get(), (weaponType & ~kWeaponOrder[i]) == 0);
  }
  SetText(weaponNameText.Get(), context_.GetWeaponName(weaponType));
  // The overlay depends on the weapon the player holds and not on the type being shown, so it can
  // cover a filled sword set.
  UiParts::Show(acSkillSlotDisableBg.Get(), (MirelControlActor::GetWeaponItemType() & kFist) != 0);
  for (int n = 1; n <= kSlotCount; ++n) {
    UISkillSlotListItem* item = uiEquipSkillSlotItemArray[static_cast<std::size_t>(n - 1)].Get();
    if (!item) continue;
    std::optional<Context::SlotData>& entry = context_.slots[static_cast<std::size_t>(n - 1)];
    // The reset comes first because a slot found empty or locked below is given no skill that
    // would replace an earlier one.
    item->Reset();
    item->SetIndex(n);
    item->SetOpenLevel();
    // An empty path means an empty slot, or a skill without a data row, for which SetData leaves
    // the path empty.
    if (!entry || entry->ThumbnailPath.empty()) {
      item->SetItemActive(false);
      continue;
    }
    // A filled slot that cannot be equipped ends the loop with its skill undrawn; items after it
    // are left as they were.
    if (!item->IsCanEquipAble()) break;
    ShowSlot(*item, *entry);
  }
  // The marks compare the skill key that each item holds, so they are updated after the drawing.
  RefreshSlotReadyEffect();
  context_.IsInit = false;
}

void UISkillSetEquipSlot::ShowSlot(UISkillSlotListItem& item, Context::SlotData& entry) {
  UiParts::Show(item.acSkillIcon ? item.acSkillIcon->sceneObject() : nullptr, true);
  item.SetIcon(entry.ThumbnailPath);
  item.SetSkillKey(entry.Key);
  UiParts::Show(item.acRemoveBtn ? item.acRemoveBtn->sceneObject() : nullptr, true);
  item.SetItemActive(true);
  // Context::SetData raised this flag. It is lowered after one play, so a further Refresh with the
  // same skill stays quiet. Without an audio manager the effect plays without its sound.
  if (!entry.IsShowEquipedEffect) return;
  PlatformFace& platform = PlatformFace::Get();
  if (platform.HasAudioManager()) platform.Play2dShot(kEquipSound);
  item.PlaySkillSettingEffect();
  entry.IsShowEquipedEffect = false;
}

void UISkillSetEquipSlot::RefreshSlotReadyEffect() {
  for (const engine::Ref<UISkillSlotListItem>& ref : uiEquipSkillSlotItemArray) {
    UISkillSlotListItem* item = ref.Get();
    if (!item) continue;
    // With an owned selection 1101 held in slot 2 and slot 4 locked, slots 1 and 3 are marked. An
    // empty slot qualifies too, as its key of -1 differs from 1101.
    item->PlaySkillSlotReadyEffect(context_.IsHaveSkill && item->IsCanEquipAble() &&
                                   item->SkillKey() != context_.CurrentSelectedKey);
  }
}

// A value of false is a release and is ignored. The guards all run before the local slots are
// touched, so a refused click changes nothing.
void UISkillSetEquipSlot::OnClickSlotItemEvent(int slotIndex, bool value) {
  if (!value || slotIndex < 1 || slotIndex > kSlotCount) return;
  const int selected = context_.CurrentSelectedKey;
  const std::optional<Context::SlotData>& entry = context_.slots[static_cast<std::size_t>(slotIndex - 1)];
  const UISkillSlotListItem* item = uiEquipSkillSlotItemArray[static_cast<std::size_t>(slotIndex - 1)].Get();
  if (!item || item->IsLocked || selected == -1) return;
  if (entry && entry->Key == selected) return;
  // Ownership is read from the player's skills at the moment of the click, not from IsHaveSkill,
  // which is as old as the last SetData.
  if (!OwnsSkill(selected)) return;
  MirelSkillSlotManager* manager = MirelSkillSlotManager::PlaySceneManager();
  if (!manager) return;
  // The other skill leaves the target slot locally, while the selected one is only named in the
  // request. Nothing is redrawn here, so the screen changes with a later Refresh.
  manager->RemoveSkillSlotNorKey(selected, slotIndex, context_.WeaponItemType, SkillSlotType::Active);
  SendSlotRequest(kActionSlotSave, selected, slotIndex, context_.SkillWeaponTypeIndex(), false);
}

void UISkillSetEquipSlot::OnClickSlotItemRemoveEvent(int skillKey, int index) {
  if (skillKey == -1 || index == -1) return;
  MirelSkillSlotManager* manager = MirelSkillSlotManager::PlaySceneManager();
  // The index is looked up before the removal, so a missing row ends the handler with the local
  // slot still in place.
  const int weaponIndex = context_.SkillWeaponTypeIndex();
  if (!manager || weaponIndex == -1) return;
  manager->RemoveSkillSlot(skillKey);
  // Taking out uses the same action as equipping, with slot 0 in place of 1 to 4.
  SendSlotRequest(kActionSlotSave, skillKey, 0, weaponIndex, false);
}

void UISkillSetEquipSlot::OnClickEquipResetButton() {
  const int type = context_.WeaponItemType;
  bool any = false;
  for (int n = 1; n <= kSlotCount; ++n) {
    // Once a held slot is found, the || skips the remaining lookups. With none held there is
    // nothing to empty and no request is sent.
    any = any || MirelControlActorSkillSlot::GetSlotByWeaponTypeSlotIndex(type, n, SkillSlotType::Active) != nullptr;
  }
  MirelSkillSlotManager* manager = MirelSkillSlotManager::PlaySceneManager();
  if (!any || !MirelControlActor::Get() || !manager) return;
  manager->RemoveAllActiveSkillSlotByWeaponType(type);
  SendSlotRequest(kActionSlotReset, 0, 0, context_.SkillWeaponTypeIndex(), true);
  // The type has not changed, so SetData clears the emptied entries one by one, and the redraw
  // removes the skills from the items.
  Refresh(type);
}

// The reset passes 0 as both key and value, because it concerns the whole weapon type, and it is
// the one request sent with commit set.
void UISkillSetEquipSlot::SendSlotRequest(int action, int key, int value, int weaponTypeIndex, bool commit) {
  CollectionsFace::Get().SendSkillChangeReq(
      {.action = action, .key = key, .value = value, .weaponIndex = weaponTypeIndex, .bcommit = commit});
}
