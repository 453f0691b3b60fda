/*
 * Fills the stat rows of an item tooltip from the item's property entries and compares them with a
 * second item. CollectRows must run once the containers are set, since the fills write into the
 * rows it gathers; ClearRows then empties them between items. A fill picks entries by kind, gives
 * each usable stat the next row and hands its values to the row to show. The comparison runs after
 * the fill, repeats the same walk and adds a difference to the rows already filled.
 */
#include "features/tooltips/detail/UIItemDetailTooltipAbilities.h"

#include <algorithm>

#include "assets/MirelAddressables.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "features/tooltips/detail/TextItemIDType.h"
#include "features/tooltips/detail/UIItemTooltipAbilityItem.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UiParts.h"

namespace {

using Define::Inventory::TextItemIDType;
constexpr int kHousingFilter = 16;

int Id(TextItemIDType type) { return static_cast<int>(type); }

// The entries come grouped in the order of types, not in record order: housing levels precede item
// levels even when stored after them. The pointers are borrowed from the item's record, so use
// them only while the item lives.
std::vector<const KVNF::TextItem*> Find(const KVNFCopyClass::InvenItem& item, std::vector<int> types) {
  return DEZExtensions::FindAll(&item.record().property(), types);
}

// A row of the list while one remains.
UIItemTooltipAbilityItem* RowAt(const UIItemDetailTooltipAbilities::Rows& rows, std::size_t i) {
  return i < rows.size() ? rows[i].Get() : nullptr;
}

// Filter 16 swaps the item level for beauty points, so an item shows one of the two and not both.
int LevelType(const KVNFCopyClass::InvenItem& item) {
  return Id(item.record().filter() == kHousingFilter ? TextItemIDType::BeautyPoint : TextItemIDType::ItemLevel);
}

}  // namespace

UIItemDetailTooltipAbilities::Rows UIItemDetailTooltipAbilities::Collect(const engine::Ref<engine::SceneObject>& parent) {
  Rows rows;
  if (engine::SceneObject* p = parent.Get())
    for (UIItemTooltipAbilityItem* row : p->GetComponentsInChildren<UIItemTooltipAbilityItem>(true))
      rows.emplace_back(row);
  return rows;
}

void UIItemDetailTooltipAbilities::CollectRows() {
  _itemLevels = Collect(acLevelItems);
  _mainOptions = Collect(acOptionItems);
  _subOptions = Collect(acSubOptionItems);
}

// The game-machine rows are not among these; SetGameMachine hides them itself.
void UIItemDetailTooltipAbilities::ClearRows() {
  for (Rows* rows : {&_itemLevels, &_mainOptions, &_subOptions})
    for (const auto& ref : *rows)
      if (UIItemTooltipAbilityItem* row = ref.Get()) {
        row->Clear();
        UiParts::Show(row, false);
      }
  _diffInvenItem = nullptr;
}

// Falls back to a row built in code when the template cannot be instantiated or holds no row
// component.
UIItemTooltipAbilityItem* UIItemDetailTooltipAbilities::CreateNewSubOption(engine::Transform* parent, int) {
  if (engine::SceneObject* object = MirelAddressables::Instantiate(abilityOptionPath, parent))
    if (auto* row = object->GetComponentInChildren<UIItemTooltipAbilityItem>(true)) return row;
  return UIItemTooltipAbilityItem::Build(parent)->GetComponent<UIItemTooltipAbilityItem>();
}

// Rows are only added here, so surplus ones stay for later items. With one row and four needed, i
// runs over 1, 2 and 3.
void UIItemDetailTooltipAbilities::Grow(const engine::Ref<engine::SceneObject>& parent, Rows& rows, std::size_t needed) {
  engine::SceneObject* p = parent.Get();
  if (!p || needed <= rows.size()) return;
  for (std::size_t i = rows.size(); i < needed; ++i) CreateNewSubOption(p->transform(), static_cast<int>(i));
  rows = Collect(parent);
}

void UIItemDetailTooltipAbilities::SetAbility(const KVNFCopyClass::InvenItem& item, bool showRequireLv, int targetLevel) {
  SetInherentOption(item, showRequireLv, targetLevel);
  SetMainOption(item);
  SetSubOption(item);
  SetGameMachine(item);
}

void UIItemDetailTooltipAbilities::SetDummyAbility(const KVNFCopyClass::InvenItem& item, bool showRequireLv,
                                                   int targetLevel) {
  SetInherentOption(item, showRequireLv, targetLevel);
  SetMainOption(item);
  SetDummyOption(item);
}

void UIItemDetailTooltipAbilities::SetInherentOption(const KVNFCopyClass::InvenItem& item, bool showRequireLv,
                                                     int targetLevel) {
  if (!acLevelItems) return;
  const int requireLv = item.requireLevel();
  const bool levelRow = showRequireLv && requireLv > 0;
  const Entries entries = Find(item, {Id(TextItemIDType::RequireHousingLevel), LevelType(item)});
  // The count must include the required-level row, which comes before the entries: level 30 shown
  // plus three entries needs four rows.
  Grow(acLevelItems, _itemLevels, (levelRow ? 1 : 0) + entries.size());
  std::size_t next = 0;
  if (levelRow) {
    if (UIItemTooltipAbilityItem* row = RowAt(_itemLevels, next++)) {
      row->StatName = "equip_equiplv";
      row->ItemValue = requireLv;
      row->SetValue(std::to_string(requireLv));
      // Both cases set a colour because the row is reused: for required level 30, a target of 20
      // turns it red and a target of 30 restores the default.
      row->SetTextColor(targetLevel < requireLv ? engine::Color::Red() : row->textDefaultColor);
    }
  }
  for (const KVNF::TextItem* entry : entries) {
    UIItemTooltipAbilityItem* row = RowAt(_itemLevels, next);
    // The index moves on only after SetStat succeeds, so a stat without a view row leaves no gap.
    if (!row || entry->string_id() == 0 || !row->SetStat(entry->string_id())) continue;
    ++next;
    row->ItemValue = entry->fvalue();
    row->EnchantValue = entry->diffvalue();
    row->SetValue();
  }
}

UIItemDetailTooltipAbilities::Entries UIItemDetailTooltipAbilities::MainEntries(const KVNFCopyClass::InvenItem& item) {
  Entries shown;
  for (const KVNF::TextItem* entry :
       Find(item, {Id(TextItemIDType::MainAbility), Id(TextItemIDType::DefalutState)}))
    if (entry->string_id() != 0) shown.push_back(entry);
  return shown;
}

// The main rows do not grow: entries that remain once the rows are used up are not shown.
void UIItemDetailTooltipAbilities::SetMainOption(const KVNFCopyClass::InvenItem& item) {
  std::size_t next = 0;
  for (const KVNF::TextItem* entry : MainEntries(item)) {
    UIItemTooltipAbilityItem* row = RowAt(_mainOptions, next);
    if (!row) break;
    if (!row->SetStat(entry->string_id())) continue;
    ++next;
    row->EnchantValue = entry->diffvalue();
    row->ItemValue = entry->fvalue();
    row->ItemMaxValue = entry->max_fvalue();
    // Called last because the row's text is made from the values set above: 5 with a maximum of 10
    // reads as 5~10.
    row->SetValue();
  }
}

// Keys keep the order in which they first appear, which decides their rows: entries with keys 1,
// 3, 1, 2 give 1, 3, 2.
std::vector<int> UIItemDetailTooltipAbilities::SubKeys(const KVNFCopyClass::InvenItem& item, int type) {
  std::vector<int> keys;
  for (const KVNF::TextItem* entry : Find(item, {type}))
    if (entry->string_id() != 0 && std::find(keys.begin(), keys.end(), entry->string_id()) == keys.end())
      keys.push_back(entry->string_id());
  return keys;
}

void UIItemDetailTooltipAbilities::FillSums(UIItemTooltipAbilityItem& row, const KVNFCopyClass::InvenItem& item,
                                            int type, int key) {
  // Reset first, since the row may still hold an earlier item's totals; values 2 and 3 of one key
  // then show as 5.
  row.ItemMaxValue = row.ItemValue = row.EnchantValue = 0;
  for (const KVNF::TextItem* entry : Find(item, {type})) {
    if (entry->string_id() != key) continue;
    row.ItemMaxValue += entry->max_fvalue();
    row.ItemValue += entry->fvalue();
    row.EnchantValue += entry->diffvalue();
  }
  row.SetValue();
}

void UIItemDetailTooltipAbilities::SetSubOption(const KVNFCopyClass::InvenItem& item) {
  engine::SceneObject* container = acSubOptionItems.Get();
  if (!container) return;
  const std::vector<int> keys = SubKeys(item, Id(TextItemIDType::SubAbility));
  container->SetActive(!keys.empty());
  std::size_t next = 0;
  for (int key : keys) {
    UIItemTooltipAbilityItem* row = RowAt(_subOptions, next);
    if (!row) break;
    if (!row->SetStat(key)) continue;
    ++next;
    FillSums(*row, item, Id(TextItemIDType::SubAbility), key);
  }
}

void UIItemDetailTooltipAbilities::SetGameMachine(const KVNFCopyClass::InvenItem& item) {
  const std::vector<int> keys = SubKeys(item, Id(TextItemIDType::GameMachine));
  UiParts::Show(_sceneObjectGameMachine, !keys.empty());
  // Hidden before the early return, so rows of an earlier item cannot stay visible when this one
  // has fewer stats or none.
  for (const auto& row : _uiViewAbilityText) UiParts::Show(row.Get(), false);
  if (keys.empty()) return;
  if (UIItemTooltipAbilityItem* heading = RowAt(_uiViewAbilityText, 0)) {
    heading->StatName = "minigame_statview";
    heading->SetValue(std::string());
  }
  // Row 0 holds the heading, so three rows leave room for two stats.
  std::size_t next = 1;
  for (int key : keys) {
    UIItemTooltipAbilityItem* row = RowAt(_uiViewAbilityText, next);
    if (!row) break;
    if (!row->SetStat(key)) continue;
    ++next;
    FillSums(*row, item, Id(TextItemIDType::GameMachine), key);
  }
}

void UIItemDetailTooltipAbilities::SetDummyOption(const KVNFCopyClass::InvenItem& item) {
  engine::SceneObject* container = acSubOptionItems.Get();
  if (!container) return;
  const Entries entries = Find(item, {Id(TextItemIDType::SubAbility)});
  container->SetActive(!entries.empty());
  // One row per entry, repeats of a stat included, so the count is of entries and not of distinct
  // keys.
  Grow(acSubOptionItems, _subOptions, entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    UIItemTooltipAbilityItem* row = RowAt(_subOptions, i);
    if (!row || entries[i]->string_id() == 0 || !row->SetStat(entries[i]->string_id())) continue;
    row->ItemValue = entries[i]->fvalue();
    row->ItemMaxValue = entries[i]->max_fvalue();
    row->SetValue();
  }
}

void UIItemDetailTooltipAbilities::SetDiffItem(std::shared_ptr<const KVNFCopyClass::InvenItem> diffItem,
                                               const KVNFCopyClass::InvenItem& item) {
  // Without a compared item the rows and the item held before stay as they are.
  if (!diffItem) return;
  _diffInvenItem = std::move(diffItem);
  SetDiffMainOption(*_diffInvenItem, item);
  SetDiffSubOption(*_diffInvenItem, item);
}

// Expects SetMainOption to have run for the same item, since the difference is taken from the
// row's ItemValue: 50 against 40 gives 10.
void UIItemDetailTooltipAbilities::SetDiffMainOption(const KVNFCopyClass::InvenItem& diffItem,
                                                     const KVNFCopyClass::InvenItem& item) {
  // A main value is compared with the worn item's first entry of the same
  // stat, whatever its kind.
  const auto& compared = diffItem.record().property();
  std::size_t next = 0;
  for (const KVNF::TextItem* entry : MainEntries(item)) {
    UIItemTooltipAbilityItem* row = RowAt(_mainOptions, next);
    if (!row) break;
    if (!row->SetStat(entry->string_id())) continue;  // took no row in the fill
    ++next;
    const auto c = std::find_if(compared.begin(), compared.end(),
                                [&](const KVNF::TextItem& e) { return e.string_id() == entry->string_id(); });
    // A stat the compared item lacks counts as 0, so the whole value shows as the difference.
    row->DiffItemValue = c == compared.end() ? 0 : c->fvalue();
    row->SetDiffValue();
  }
}

// Rows follow the shown item's keys; a sub-option found only on the compared item gets no row.
void UIItemDetailTooltipAbilities::SetDiffSubOption(const KVNFCopyClass::InvenItem& diffItem,
                                                    const KVNFCopyClass::InvenItem& item) {
  const int type = Id(TextItemIDType::SubAbility);
  std::size_t next = 0;
  for (int key : SubKeys(item, type)) {
    UIItemTooltipAbilityItem* row = RowAt(_subOptions, next);
    if (!row) break;
    if (!row->SetStat(key)) continue;
    ++next;
    // Summed as in FillSums, so total is set against total, and only sub-option entries count.
    double sum = 0;
    for (const KVNF::TextItem* entry : Find(diffItem, {type}))
      if (entry->string_id() == key) sum += entry->fvalue();
    row->DiffItemValue = sum;
    row->SetDiffValue();
  }
}

void UIItemDetailTooltipAbilities::SetDiffPowerPoint(const KVNFCopyClass::InvenItem& diffItem,
                                                     const KVNFCopyClass::InvenItem& item) {
  // The kind is chosen by the shown item, so its beauty points are not set against an item level.
  const KVNF::TextItem* entry = DEZExtensions::Find(&diffItem.record().property(), LevelType(item));
  UIItemTooltipAbilityItem* row = RowAt(_itemLevels, 0);
  if (!entry || !row) return;
  row->DiffItemValue = entry->fvalue();
  row->SetDiffValue();
}
