/*
 * Builds and binds one row of guild skills: a column of slots for one level, a button that grows
 * the level and a detail panel. Build creates the parts and their listeners once, and SetData
 * binds the row to a level as often as needed, comparing with the previous binding to pick the
 * sounds. The state it stores is what the click handlers work from later. Those handlers send no
 * request themselves: they gather costs and texts and pass them to the shared UIGuildCommonPopup.
 */
#include "features/guilds/ui/UIGuildSkillListItem.h"

#include "assets/MirelAddressables.h"
#include "data/rows/GameGuildAbilityGroup.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameSkillGuildSpControlLevelData.h"
#include "data/strings/GameStringData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/guilds/model/GameGuildManager.h"
#include "features/guilds/ui/GuildUiParts.h"
#include "features/guilds/ui/GuildUiTypes.h"
#include "features/guilds/ui/UIGuildCommonPopup.h"
#include "features/guilds/ui/UIGuildSkillListSlotItem.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace {

// Fills the skill's name pattern with its value at the given level. An unknown skill gives an
// empty string, while a skill without a row for that level keeps its name and gets an empty
// amount.
std::string SkillText(int skillKey, int level) {
  GameSkillData::Ptr skill = GameSkillData::Find_Single(skillKey);
  GameSkillGuildSpControlLevelData::Ptr value = GameSkillGuildSpControlLevelData::Find(skillKey, level);
  if (!skill) return {};
  const std::string amount = value ? GameStringData::GetSkillControlTooltip(skill->spLevelStringValue01, value->spValue01) : "";
  return CompositeFormat::Format(StringsFace::Text(skill->skillNameString.str()), {amount});
}

}  // namespace

UIGuildSkillListItem* UIGuildSkillListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIGuildSkillListItem", {110, 520});
  // Set up while inactive: the parts are in place before the component wakes.
  root->SetActive(false);
  root->AddComponent<engine::Image>();
  auto* row = root->AddComponent<UIGuildSkillListItem>();
  engine::Transform* t = root->transform();
  row->nameText = UiParts::Label(t, "Name", {110, 40}, {0, 230});
  for (int i = 0; i < kSlots; ++i) {
    // All the per-slot lists grow together in this loop, so one index means the same slot in each
    // of them, as ShowDecorations expects. Slots go down in steps of 80: for i = 2 y is -10, the
    // line lies at -48 and the symbol at 18.
    const float y = 150.0f - 80 * static_cast<float>(i);
    const std::string n = std::to_string(i);
    row->selectedBackgrounds.emplace_back(UiParts::Rect(t, "SelectedBg" + n, {100, 80}, {0, y}));
    row->selectedLines.emplace_back(UiParts::Rect(t, "SelectedLine" + n, {100, 4}, {0, y - 38}));
    row->selectedSymbols.emplace_back(UiParts::Rect(t, "SelectedSymbol" + n, {24, 24}, {40, y + 28}));
    row->selectedLights.emplace_back(UiParts::Rect(t, "SelectedLight" + n, {100, 80}, {0, y}));
    row->deactivationSymbols.emplace_back(UiParts::Rect(t, "Deactivation" + n, {100, 80}, {0, y}));
    row->deactivationObjects.emplace_back(UiParts::Rect(t, "DeactivationObject" + n, {100, 80}, {0, y}));
    UIGuildSkillListSlotItem* slot = UIGuildSkillListSlotItem::Build(t);
    slot->sceneObject()->transform()->SetLocalPosition({0, y, 0});
    row->slots.emplace_back(slot);
  }
  row->growButton = UiParts::TextButton(t, "Grow", {100, 50}, {0, -230});
  row->infoButton = UiParts::TextButton(t, "Info", {40, 40}, {40, 230});
  engine::SceneObject* detail = UiParts::Rect(t, "Detail", {300, 420}, {0, 0});
  detail->AddComponent<engine::Image>();
  row->detailPopup = detail;
  row->detailExitButton = UiParts::TextButton(detail->transform(), "Exit", {40, 40}, {130, 190});
  for (int i = 0; i < kSlots; ++i) {
    const float y = 140.0f - 70 * static_cast<float>(i);
    const std::string n = std::to_string(i);
    // Images and texts are added in pairs; FillDetail gives up when the two lists differ in
    // length.
    row->detailImages.emplace_back(UiParts::Rect(detail->transform(), "SkillImage" + n, {56, 56}, {-110, y})
                                       ->AddComponent<engine::Image>());
    row->detailTexts.emplace_back(UiParts::Label(detail->transform(), "SkillText" + n, {200, 56}, {30, y}));
  }
  detail->SetActive(false);
  // The buttons are wired here once and not in SetData, so rebinding a row does not touch them.
  // The handlers read the row's current members when clicked.
  engine::Ref<UIGuildSkillListItem> self(row);
  EngineEventExtensions::ReplaceListener(row->growButton.Get(), [self] {
    if (self) self->OnClickGrowLevelUp();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::ReplaceListener(row->infoButton.Get(), [self] {
    if (self) self->ShowDetail(true);
  }, UISoundType::ButtonClick);
  EngineEventExtensions::ReplaceListener(
      row->detailExitButton.Get(),
      [self] {
        if (self) self->ShowDetail(false);
      }, UISoundType::PopupClose);
  root->SetActive(true);
  return row;
}

void UIGuildSkillListItem::SetData(int index, const KVNF::GuildBenefit* info, const KVNF::Guild* guild) {
  // This has to be worked out before _index and _serverInfo are overwritten. It is true when the
  // same level had no benefit at the last binding and has one now, so a row reused for another
  // level does not count as an acquisition.
  const bool acquired = index == _index && !_serverInfo && info;
  _index = index;
  GameGuildManager* manager = GameGuildManager::Instance();
  const KVNF::JoinedGuildInfo* joined = manager ? manager->JoinedGuildInfo() : nullptr;
  // Being a captain is not enough: the guild shown must also be the one the player has joined.
  // With no manager, joined info or guild the row is read-only.
  _isGuildMaster = joined && guild && joined->guild_id() == guild->guild_id() &&
                   joined->member_grade() == static_cast<int>(GuildGradeType::Captain);
  // Indices start at 0 and levels at 1, so row 4 stands for guild level 5.
  const int level = index + 1;
  int g = 1;
  bool selectionChanged = false;
  if (info) {
    g = info->grow_level();
    _groupLevel = g;
    _active = true;
    // The select value starts at 1 with 0 for no choice, so 2 becomes slot 1 and 0 becomes -1. The
    // comparison needs the old _selectedSlotIndex and must stay above the assignment. Without an
    // earlier benefit there is nothing to compare, and the first binding of a choice is no change.
    selectionChanged = _serverInfo && info->select_value() - 1 != _selectedSlotIndex;
    _selectedSlotIndex = info->select_value() - 1;
    // The benefit is still active but the guild has dropped below this row: at level 5 with a
    // guild level of 4 this is true, with 5 it is false.
    _levelDownDeactivated = info->active() && info->guild_level() < level;
    UiParts::SetText(UiParts::CaptionOf(growButton.Get()), StringsFace::Text("guild_config_68"));
  } else {
    // A level the guild has not reached: nothing of an earlier binding stays.
    _groupLevel = 0;
    _active = false;
    _selectedSlotIndex = -1;
    _levelDownDeactivated = false;
    UiParts::SetText(UiParts::CaptionOf(growButton.Get()), StringsFace::Text("guild_config_96"));
  }
  UiParts::SetInteractable(growButton.Get(), guild && guild->guild_level() >= level && _isGuildMaster);
  // Growth levels are looked up from 1 on, so a benefit that reports 0 borrows the name and skills
  // of level 1.
  const GameGuildAbilityGroup::Ptr group = GameGuildAbilityGroup::Find(level, std::max(g, 1));
  const int count = GameGuildAbilityGroup::GetCount(level);
  const std::string groupName = group ? StringsFace::Text(group->key_name.str()) : std::string();
  if (g == count) {
    UiParts::SetText(nameText.Get(), CompositeFormat::Format(StringsFace::Text("guild_config_97"), {groupName}));
    // This overrides the state set above, so it has to come after it: at the last growth level
    // even the master of a guild high enough has nothing left to grow.
    UiParts::SetInteractable(growButton.Get(), false);
  } else {
    UiParts::SetText(nameText.Get(), "Lv. " + std::to_string(g) + " " + groupName);
  }
  FillDetail(level, std::max(g, 1));
  engine::Ref<UIGuildSkillListItem> self(this);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    UIGuildSkillListSlotItem* slot = slots[i].Get();
    if (!slot) continue;
    slot->SetData(level, static_cast<int>(i), _isGuildMaster, info);
    // Only the master can choose a skill, and only once the guild holds the benefit of this level.
    // In other cases the slot gets no handler from this row.
    if (info && _isGuildMaster) {
      slot->AddOnClickItemListener([self](int at, bool value) {
        if (self) self->SelectSkillSlotChange(at, value);
      });
    }
  }
  if (acquired) PlatformFace::PlayIfPresent("event:/se2d/ui/guild_acquire");
  // The effect marks a new choice in force: a choice cleared or out of force
  // by a fallen guild level has nothing to light.
  if (selectionChanged && _selectedSlotIndex != -1 && !_levelDownDeactivated)
    PlatformFace::PlayIfPresent("event:/se2d/ui/guild_grow_effect");
  // The marks are drawn from _selectedSlotIndex and _active, which must already hold the new
  // binding.
  ShowDecorations(_levelDownDeactivated);
  // Stored last, because the checks above compare with the previous binding. It is a copy, so the
  // row does not depend on how long the caller's info lives.
  _serverInfo = info ? std::optional<KVNF::GuildBenefit>(*info) : std::nullopt;
  // Despite its name this is the level of the row, index + 1, and not the level the guild has
  // reached. The click handlers use it as the key for the ability group.
  _guildLevel = level;
}

// The chosen slot's marks while its skill is in force; its deactivation
// symbol and every deactivation object while the guild's level has fallen
// below the row's. Every binding sets them all, so that a recycled row
// keeps none of its last level's.
void UIGuildSkillListItem::ShowDecorations(bool levelDown) {
  const bool chosen = _selectedSlotIndex >= 0;
  for (const auto* marks : {&selectedBackgrounds, &selectedLines, &selectedSymbols, &selectedLights}) {
    for (std::size_t i = 0; i < marks->size(); ++i) {
      const bool at = static_cast<int>(i) == _selectedSlotIndex;
      // With slot 1 chosen and in force, only entry 1 of each list is shown. Once the level has
      // fallen none is, and deactivation symbol 1 takes over.
      UiParts::Show((*marks)[i].Get(), at && _active && !levelDown);
    }
  }
  for (std::size_t i = 0; i < deactivationSymbols.size(); ++i) {
    UiParts::Show(deactivationSymbols[i].Get(), levelDown && static_cast<int>(i) == _selectedSlotIndex);
  }
  // Without a chosen slot these stay hidden even when the level has fallen.
  for (const auto& object : deactivationObjects) UiParts::Show(object.Get(), chosen && levelDown);
}

// The popups take the last skill key the detail looked up (none when the
// detail has no entries).
void UIGuildSkillListItem::FillDetail(int level, int growth) {
  _skillLevelRows.clear();
  _selectSkillKey = -1;
  // Returning here leaves the skill key at -1 and the rows empty, since both were reset above.
  if (detailImages.size() != detailTexts.size()) return;
  for (std::size_t i = 0; i < detailImages.size(); ++i) {
    // The key is taken at growth level 1 whatever the row's growth, and only the value is read at
    // the current one. At growth 3 the key comes from level 1 and the number from level 3 of that
    // skill.
    const int key = GameGuildAbilityGroup::GetSkillKey(level, static_cast<int>(i), 1);
    _selectSkillKey = key;
    const GameSkillGuildSpControlLevelData::Ptr value = GameSkillGuildSpControlLevelData::Find(key, growth);
    const GameSkillData::Ptr skill = GameSkillData::Find_Single(key);
    // A missing value is stored as well, so that the position in the list stays the slot's index.
    _skillLevelRows.push_back(value);
    if (engine::Image* image = detailImages[i].Get()) {
      const std::string path = skill ? ResourcePathExtensions::GetGuildSkillThumbnailPath(*skill) : std::string();
      // A null sprite replaces the one of an earlier binding when there is no skill or no path, or
      // a reused row would keep a wrong picture.
      image->SetSprite(path.empty() ? nullptr : MirelAddressables::LoadAsset<engine::Sprite>(path));
      UiParts::Show(image->sceneObject(), true);
    }
    std::string text;
    if (skill) {
      text = StringsFace::Text(skill->spLevelString01.str()) + "  " +
             (value ? GameStringData::GetSkillControlTooltip(skill->spLevelStringValue01, value->spValue01) : std::string());
    }
    UiParts::SetText(detailTexts[i].Get(), text);
  }
}

void UIGuildSkillListItem::ShowDetail(bool shown) { UiParts::Show(detailPopup.Get(), shown); }

// The rows come back only with the next SetData, which runs FillDetail; enabling the item does not
// restore them.
void UIGuildSkillListItem::OnDisable() { _skillLevelRows.clear(); }

void UIGuildSkillListItem::OnClickGrowLevelUp() {
  const int count = GameGuildAbilityGroup::GetCount(_guildLevel);
  // The handler checks the last growth level itself and does not count on the button being
  // disabled. It answers with a message instead of a popup.
  if (_groupLevel == count) {
    HudFace::Get().OpenTopMessage(StringsFace::Text("guild_sysmsg_10"), 3.0f, 100);
    return;
  }
  // The cost is that of the level being bought, so it comes from the next row: growing from 2 to 3
  // charges what row 3 asks for. Without such a row nothing opens.
  const GameGuildAbilityGroup::Ptr next = GameGuildAbilityGroup::Find(_guildLevel, _groupLevel + 1);
  if (!next) return;
  // At growth 0 the name is taken from level 1, the level about to be opened. That case also has a
  // message of its own, while later growth joins two texts with a line break.
  const GameGuildAbilityGroup::Ptr current = GameGuildAbilityGroup::Find(_guildLevel, std::max(_groupLevel, 1));
  const std::string name = current ? StringsFace::Text(current->key_name.str()) : std::string();
  const std::string pattern = _groupLevel == 0 ? StringsFace::Text("guild_sysmsg_9")
                                               : StringsFace::Text("guild_sysmsg_5") + "\n" + StringsFace::Text("guild_sysmsg_13");
  Define::Guild::GuildSkillListData data;
  data.GuildLevel = _guildLevel;
  data.SelectSkillKey = _selectSkillKey;
  data.CurLevel = _groupLevel;
  data.NextLevel = _groupLevel + 1;
  data.MaxskillLevel = count;
  data.firstItemKey = next->needID_1;
  data.firstItemCount = next->needcount_1;
  data.secondItemKey = next->needID_2;
  data.secondItemCount = next->needcount_2;
  UIGuildCommonPopup* popup = UIGuildCommonPopup::CreateOrGetDefault();
  if (!popup) return;
  // The -1 says that no slot is involved; SelectSkillSlotChange passes the slot's index in the
  // same place. Data, message and type are all set before the popup is shown.
  popup->SetSkillUpData(data, -1);
  popup->SetMessage(CompositeFormat::Format(pattern, {name}));
  popup->SetPopupType(UIGuildCommonPopup::GuildPopupType::SkillGrowing);
  popup->ShowUnder();
}

// Opens the popup for a click on a slot, whether it was turned on or off. A first choice and a
// click on the slot already chosen ask for the group's normal cost, another slot for its reselect
// cost.
void UIGuildSkillListItem::SelectSkillSlotChange(int index, bool /*value*/) {
  if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(index)]) return;
  const GameGuildAbilityGroup::Ptr group = GameGuildAbilityGroup::Find(_guildLevel, std::max(_groupLevel, 1));
  if (!group) return;
  const int growth = std::max(_groupLevel, 1);
  // The popup names the skills as the row's detail does: the slot's skill
  // of the first growth level, with its value at the group's level.
  const auto detailKey = [this](int slot) { return GameGuildAbilityGroup::GetSkillKey(_guildLevel, slot, 1); };
  Define::Guild::GuildSkillListData data;
  data.GuildLevel = _guildLevel;
  data.SelectSkillKey = _selectSkillKey;
  // Choosing a skill does not grow it, so these levels are fixed and not taken from the row.
  data.CurLevel = 0;
  data.NextLevel = 1;
  data.MaxskillLevel = 1;
  std::string message;
  UIGuildCommonPopup::GuildPopupType type = UIGuildCommonPopup::GuildPopupType::SkillSelect;
  // With slot 0 chosen, a click on slot 0 stays in this branch, while a click on slot 2 goes to
  // the other one and shows slot 0 on the left and slot 2 on the right.
  if (_selectedSlotIndex < 0 || _selectedSlotIndex == index) {
    data.firstItemKey = group->needID_1;
    data.firstItemCount = group->needcount_1;
    data.secondItemKey = group->needID_2;
    data.secondItemCount = group->needcount_2;
    message = CompositeFormat::Format(StringsFace::Text("guild_sysmsg_6"), {SkillText(detailKey(index), growth)});
  } else {
    // Both sides tell their value through the skill's own pattern, so the
    // chosen skill does not read as a bare table number beside the other.
    data.ReselectLeftSkillText = SkillText(detailKey(_selectedSlotIndex), growth);
    data.ReselectrightSkillText = SkillText(detailKey(index), growth);
    // A change costs a single item, so the second item keeps its default values.
    data.firstItemKey = group->reselect_id;
    data.firstItemCount = group->reselect_count;
    message = CompositeFormat::Format(StringsFace::Text("guild_sysmsg_7"), {StringsFace::Text(group->key_name.str())});
    type = UIGuildCommonPopup::GuildPopupType::SkillChange;
  }
  UIGuildCommonPopup* popup = UIGuildCommonPopup::CreateOrGetDefault();
  if (!popup) return;
  // The index tells the popup which slot was clicked; data.SelectSkillKey cannot, as it holds the
  // last key of the detail for every slot.
  popup->SetSkillUpData(data, index);
  popup->SetMessage(message);
  popup->SetPopupType(type);
  popup->ShowUnder();
}
