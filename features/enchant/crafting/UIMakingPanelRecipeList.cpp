/*
 * Fills the sub-group column and the recipe column of the crafting window and reacts to clicks on
 * their cells. BuildList turns the panel's selected category and the remembered SelectedOptionInfo
 * into two plain vectors; ShowRows hands their sizes to the recycling views, which call back
 * OnUpdateSubGroup and OnUpdateRecipe with an index when a cell needs filling. Sub-group and tier
 * clicks change the remembered entry and run MakeList again, while a recipe click refreshes the
 * rows in place and tells the listener. SetPanel has to come before MakeList, since without a
 * panel both vectors stay empty.
 */
#include "features/enchant/crafting/UIMakingPanelRecipeList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "features/enchant/crafting/MakingManager.h"
#include "features/enchant/crafting/UIMakingPanel.h"
#include "features/enchant/crafting/UIMakingRecipeItem.h"
#include "features/enchant/crafting/UIMakingRecipeSubGroupItem.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

namespace {

using Action = MakingManager::PROTO_PRODUCTION_ACTION_TYPE;

// Null when there is no manager, so callers test the record before reading its level or favourite
// mark.
MakingManager::ProductInfo RecordOf(int recipeKey) {
  MakingManager* manager = MakingManager::Instance();
  return manager ? manager->GetProductInfo(recipeKey) : nullptr;
}


void LogMissing(const std::string& key) {
  engine::Log::Error("Making", "KeyNotFoundException: The given key '{}' was not present in the dictionary.", key);
}

}  // namespace

// A null recipe cannot be made and a make_free one always can, whatever is owned. Otherwise the
// money is checked first, then the materials pairwise, stopping at the shorter of the two lists.
// With 1000 of the money item and 2 of item 900, a recipe asking 100 and 3 fails on the material,
// and one asking 100 and 1 passes.
bool UIMakingPanelRecipeList::CheckHaveMaterials(const GameRecipeData* data) {
  if (!data) return false;
  if (data->make_free) return true;
  ItemsFace& items = ItemsFace::Get();
  if (items.GetHaveInvenItemTotalCount(data->money_key_1) < data->money_count_1) return false;
  const std::vector<std::int32_t> keys = data->GetMaterialKeyList();
  const std::vector<std::int32_t> counts = data->GetMaterialCountList();
  for (std::size_t i = 0; i < keys.size() && i < counts.size(); ++i) {
    // A key below 1 ends the materials: the slots before it were all covered, and those after it
    // are not looked at.
    if (keys[i] < 1) return true;
    if (items.GetHaveInvenItemTotalCount(keys[i]) < counts[i]) return false;
  }
  return true;
}

// Strict ordering for the sort: equal rows compare false both ways, as std::stable_sort requires.
// Headers are compared before makeability because their _IsCanMaking is false and would otherwise
// sink them below the makeable recipes of their tier.
bool UIMakingPanelRecipeList::CompareToSort(const MakingItem& a, const MakingItem& b) {
  if (a._tier != b._tier) return a._tier < b._tier;
  if (a._IsParent != b._IsParent) return a._IsParent;
  if (a._IsCanMaking != b._IsCanMaking) return a._IsCanMaking;
  return a._key < b._key;
}

std::string UIMakingPanelRecipeList::LevelText(const MakingItem& row) {
  return CompositeFormat::Format("Lv {0}", {row._Info ? row._Info->level() : 1});
}

// Looks up the remembered choices of the panel's current category. The entry is created by
// BuildList, so before a category's first build, or after ResetSelectedRecipe, this logs the key
// and returns null, and the callers do nothing.
UIMakingPanelRecipeList::SelectedOptionInfo* UIMakingPanelRecipeList::SelectedEntry() {
  if (!panel_) return nullptr;
  auto it = _selectedOptionDic.find(panel_->GetSelectedTabKey());
  if (it == _selectedOptionDic.end()) {
    LogMissing(panel_->GetSelectedTabKey());
    return nullptr;
  }
  return &it->second;
}

const UIMakingPanelRecipeList::SelectedOptionInfo* UIMakingPanelRecipeList::SelectedEntry() const {
  return const_cast<UIMakingPanelRecipeList*>(this)->SelectedEntry();
}

int UIMakingPanelRecipeList::GetSelectedRecipeKey() const {
  const SelectedOptionInfo* entry = SelectedEntry();
  return entry ? entry->_SelectedRecipeKey : -1;
}

// Appends a recipe row unless the panel's filter, or in favourites mode a missing record or mark,
// rules it out. It uses panel_ unchecked, so it may be called only after BuildList has tested it.
// The record and the makeable flag are taken at this moment; RefreshList later renews the flag
// alone.
void UIMakingPanelRecipeList::AddRecipe(const Recipe& recipe, bool favoritesOnly) {
  if (!panel_->CheckFilterRecipe(*recipe)) return;
  MakingItem row;
  row._tier = recipe->tier;
  row._key = recipe->Key;
  row._IsParent = false;
  row._recipeData = recipe;
  row._Info = RecordOf(recipe->Key);
  if (favoritesOnly && !(row._Info && row._Info->favorite())) return;
  row._IsCanMaking = CheckHaveMaterials(recipe.get());
  _makingItemList.push_back(std::move(row));
}

void UIMakingPanelRecipeList::Sort() {
  std::stable_sort(_makingItemList.begin(), _makingItemList.end(), CompareToSort);
}

// Gives -1 for a key that has no row, for example a recipe in a collapsed tier. Header rows carry
// key 0.
int UIMakingPanelRecipeList::IndexOfKey(int key) const {
  for (std::size_t i = 0; i < _makingItemList.size(); ++i) {
    if (_makingItemList[i]._key == key) return static_cast<int>(i);
  }
  return -1;
}

void UIMakingPanelRecipeList::BuildTemplate(engine::SceneObject& root) {
  auto* list = root.AddComponent<UIMakingPanelRecipeList>();
  list->subGroupScroll_ =
      UiParts::ListArea(root.transform(), "subGroupScrollView", {230, 560}, {-200, 0}, UiParts::Flow::Down);
  list->makingItemScroll_ =
      UiParts::ListArea(root.transform(), "makingItemScrollView", {390, 560}, {110, 0}, UiParts::Flow::Down);
  list->subGroupTemplate_ = UIMakingRecipeSubGroupItem::BuildTemplate(list->subGroupScroll_->content()->transform());
  // The templates are live objects inside the scroll content, so they are switched off to keep
  // them from showing as rows.
  list->subGroupTemplate_->SetActive(false);
  list->makingItemTemplate_ = UIMakingRecipeItem::BuildTemplate(list->makingItemScroll_->content()->transform());
  list->makingItemTemplate_->SetActive(false);
}

// Creates the two recycling views once. The flag is set only when both scroll areas and both
// templates are there, so an earlier call leaves things untouched and the next ShowRows tries
// again.
void UIMakingPanelRecipeList::InitExtra() {
  if (_isInitExtra || !subGroupScroll_ || !makingItemScroll_ || !subGroupTemplate_ || !makingItemTemplate_) return;
  _isInitExtra = true;
  // The callbacks are kept by the views, so they hold a Ref and test it before each use instead of
  // relying on a bare this.
  const engine::Ref<UIMakingPanelRecipeList> self(this);
  _uiSubGroupScrollVIew = RecyclingRows::Vertical<UIMakingRecipeSubGroupItem>(
      subGroupScroll_.Get(), subGroupTemplate_.Get(),
      [self](int index, UIMakingRecipeSubGroupItem* cell) {
        if (self) self->OnUpdateSubGroup(index, cell);
      },
      {.clone = [](engine::Transform* parent) { return UIMakingRecipeSubGroupItem::BuildTemplate(parent); }});
  _uiMakingItemScrollView = RecyclingRows::Vertical<UIMakingRecipeItem>(
      makingItemScroll_.Get(), makingItemTemplate_.Get(),
      [self](int index, UIMakingRecipeItem* cell) {
        if (self) self->OnUpdateRecipe(index, cell);
      },
      {.clone = [](engine::Transform* parent) { return UIMakingRecipeItem::BuildTemplate(parent); }});
}

void UIMakingPanelRecipeList::MakeList() {
  BuildList();
  ShowRows();
}

void UIMakingPanelRecipeList::ShowRows() {
  InitExtra();
  if (_uiSubGroupScrollVIew) _uiSubGroupScrollVIew->MakeList(static_cast<int>(_subGroupList.size()), 0);
  if (_uiMakingItemScrollView) _uiMakingItemScrollView->MakeList(static_cast<int>(_makingItemList.size()), _curSelectIndex);
}

UIMakingRecipeSubGroupItem* UIMakingPanelRecipeList::SubGroupCell(int index) {
  return _uiSubGroupScrollVIew ? _uiSubGroupScrollVIew->Get(index) : nullptr;
}

UIMakingRecipeItem* UIMakingPanelRecipeList::RecipeCell(int index) {
  return _uiMakingItemScrollView ? _uiMakingItemScrollView->Get(index) : nullptr;
}

void UIMakingPanelRecipeList::OnUpdateSubGroup(int index, UIMakingRecipeSubGroupItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_subGroupList.size())) return;
  const SelectedOptionInfo* entry = SelectedEntry();
  if (!entry) return;
  const std::string& key = _subGroupList[static_cast<std::size_t>(index)]._Instance;
  const engine::Ref<UIMakingPanelRecipeList> self(this);
  // The key is captured by value: a click rebuilds _subGroupList, which would leave a reference
  // into it dangling.
  cell->SetData(key, entry->_SelectedSndOption == key, [self, key] {
    if (self) self->OnClickedSubGroup(key);
  });
}

void UIMakingPanelRecipeList::OnUpdateRecipe(int index, UIMakingRecipeItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_makingItemList.size())) return;
  const SelectedOptionInfo* entry = SelectedEntry();
  if (!entry) return;
  const MakingItem& row = _makingItemList[static_cast<std::size_t>(index)];
  const engine::Ref<UIMakingPanelRecipeList> self(this);
  // Cells are recycled between headers and recipes, so the kind is decided from the row at each
  // update and not from what the cell showed before.
  if (row._IsParent) {
    cell->SetHeader(row._tier, entry->_SelectedTiers.contains(row._tier), [self, tier = row._tier] {
      if (self) self->OnClickedTier(tier);
    });
    return;
  }
  // Both handlers keep their own copy of the row, because later builds and sorts replace or move
  // the elements of _makingItemList.
  cell->SetRecipe(row._recipeData, row._Info, LevelText(row), row._key == entry->_SelectedRecipeKey, row._IsCanMaking,
                  [self, row] {
                    if (self) self->OnClickedRecipe(row);
                  },
                  [self, row] {
                    if (self) self->OnClickedFavorite(row);
                  });
}

// Rebuilds both vectors from the panel's current category and settles the selection. The
// remembered entry is made on the category's first build: from the panel's start recipe if there
// is one, otherwise from the first sub-group, its first tier and that tier's first recipe. Later
// builds reuse the entry, so open tiers and the chosen recipe survive. No panel or no sub-groups
// leaves both columns empty.
void UIMakingPanelRecipeList::BuildList() {
  _curSelectIndex = 0;
  _subGroupList.clear();
  _makingItemList.clear();
  if (!panel_) return;
  const MakingRecipeDic::SubGroups* groups = panel_->GetSelectedSndOptionList();
  if (!groups || groups->empty()) return;
  const std::string& category = panel_->GetSelectedTabKey();
  const Recipe& beginning = panel_->BeginningRecipe();

  bool madeNow = false;
  auto found = _selectedOptionDic.find(category);
  if (found == _selectedOptionDic.end()) {
    SelectedOptionInfo entry;
    if (beginning) {
      entry._SelectedSndOption = beginning->type_option2.str();
      entry._SelectedTiers.insert(beginning->tier);
      entry._SelectedRecipeKey = beginning->Key;
    } else {
      const auto& [subKey, tiers] = groups->front();
      entry._SelectedSndOption = subKey;
      if (!tiers.empty()) {
        entry._SelectedTiers.insert(tiers.front().first);
        if (!tiers.front().second.empty()) entry._SelectedRecipeKey = tiers.front().second.front()->Key;
      }
    }
    found = _selectedOptionDic.emplace(category, std::move(entry)).first;
    madeNow = true;
  }
  SelectedOptionInfo& entry = found->second;
  _curSelectRecipeKey = entry._SelectedRecipeKey;

  _subGroupList.push_back({kFavorite});
  for (const auto& group : *groups) _subGroupList.push_back({group.first});

  // kFavorite is not among the category's sub-groups, so choosing it finds nothing here and leads
  // to the favourites branch below.
  if (const MakingRecipeDic::Tiers* tiers = MakingRecipeDic::FindSubGroup(*groups, entry._SelectedSndOption)) {
    for (const auto& [tier, recipes] : *tiers) {
      // Tier 0 gets no header and cannot be collapsed; its recipes are listed whatever
      // _SelectedTiers holds. Other tiers get a header even when closed, so that they can be
      // opened.
      if (tier != 0) _makingItemList.push_back({tier, 0, true, false, nullptr, nullptr});
      if (tier != 0 && !entry._SelectedTiers.contains(tier)) continue;
      for (const Recipe& recipe : recipes) AddRecipe(recipe, false);
    }
  } else {
    // Several sub-groups can share a tier, so the set gives each tier one header. Recipes are
    // appended sub-group by sub-group and come together under that header through Sort.
    std::set<int> headed;
    for (const auto& group : *groups) {
      for (const auto& [tier, recipes] : group.second) {
        if (tier != 0 && headed.insert(tier).second) _makingItemList.push_back({tier, 0, true, false, nullptr, nullptr});
        if (tier != 0 && !entry._SelectedTiers.contains(tier)) continue;
        for (const Recipe& recipe : recipes) AddRecipe(recipe, true);
      }
    }
  }
  Sort();

  // Only a fresh entry without a start recipe is moved to the first makeable row, and this has to
  // follow Sort because the index refers to the sorted list. Sorted rows 3, header 1, 2, 1, header
  // 2 with only recipe 2 makeable give key 2 and index 2. If no row is makeable, the key chosen
  // above stays and the index remains 0.
  if (!beginning && madeNow) {
    for (std::size_t i = 0; i < _makingItemList.size(); ++i) {
      const MakingItem& row = _makingItemList[i];
      if (row._IsParent || !row._IsCanMaking) continue;
      _curSelectRecipeKey = entry._SelectedRecipeKey = row._key;
      _curSelectIndex = static_cast<int>(i);
      break;
    }
  } else {
    _curSelectIndex = std::max(IndexOfKey(entry._SelectedRecipeKey), 0);
  }
}

// Re-evaluates what can be made with the present inventory without asking the panel again, so the
// set of rows stays the same. The order may change, which is why the selected index is looked up
// again by key after sorting.
void UIMakingPanelRecipeList::RefreshList() {
  for (MakingItem& row : _makingItemList) {
    if (!row._IsParent) row._IsCanMaking = CheckHaveMaterials(row._recipeData.get());
  }
  Sort();
  _curSelectIndex = std::max(IndexOfKey(_curSelectRecipeKey), 0);
  ShowRows();
}

void UIMakingPanelRecipeList::OnClickedSubGroup(const std::string& key) {
  SelectedOptionInfo* entry = SelectedEntry();
  if (!entry) return;
  entry->_SelectedSndOption = key;
  if (key != kFavorite && panel_) {
    if (const MakingRecipeDic::SubGroups* groups = panel_->GetSelectedSndOptionList()) {
      if (const MakingRecipeDic::Tiers* tiers = MakingRecipeDic::FindSubGroup(*groups, key)) {
        if (!tiers->empty()) {
          // The tiers are not taken to be in ascending order, so the lowest is searched for. It is
          // added to the open tiers, and tiers opened earlier in this category stay open: with
          // tier 1 open, choosing a sub-group that has only tier 3 leaves 1 and 3 open.
          int lowest = tiers->front().first;
          for (const auto& t : *tiers) lowest = std::min(lowest, t.first);
          entry->_SelectedTiers.insert(lowest);
        }
      }
    }
  }
  MakeList();
}

void UIMakingPanelRecipeList::OnClickedTier(int tier) {
  SelectedOptionInfo* entry = SelectedEntry();
  if (!entry) return;
  // erase returns how many elements it removed, so 0 means the tier was closed and is now opened.
  if (!entry->_SelectedTiers.erase(tier)) entry->_SelectedTiers.insert(tier);
  MakeList();
}

// The rows themselves do not change, so the view is refreshed rather than made anew; the selection
// look comes from the remembered entry, which must be updated first.
void UIMakingPanelRecipeList::OnClickedRecipe(const MakingItem& row) {
  SelectedOptionInfo* entry = SelectedEntry();
  if (!entry) return;
  entry->_SelectedRecipeKey = row._key;
  _curSelectRecipeKey = row._key;
  ProductInfo record = RecordOf(row._key);
  if (_uiMakingItemScrollView) _uiMakingItemScrollView->Refresh();
  if (_onSelectedRecipeListener) _onSelectedRecipeListener(row._key, record);
}

void UIMakingPanelRecipeList::OnClickedFavorite(const MakingItem& row) {
  SelectedOptionInfo* entry = SelectedEntry();
  if (!entry) return;
  entry->_SelectedRecipeKey = row._key;
  const ProductInfo record = RecordOf(row._key);
  if (MakingManager* manager = MakingManager::Instance()) {
    // Asks for the opposite of the present mark, read afresh from the manager and not from the
    // row. A recipe without a record counts as unmarked, so the request is to mark it. Nothing in
    // the rows changes here.
    manager->SendProductionActionReq(Action::FAVORITE, row._key, 0, !(record && record->favorite()));
  }
}

void UIMakingPanelRecipeList::OnDestroy() {
  if (MakingManager::IsCheckInstance()) MakingManager::Instance()->ClearDropInvenItem();
}

void UIMakingPanelRecipeList::SetPanel(UIMakingPanel* panel) { panel_ = panel; }
