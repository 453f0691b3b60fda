#include "features/enchant/crafting/UIMakingPanelRecipeList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "features/enchant/crafting/MakingManager.h"
#include "features/enchant/crafting/UIMakingPanel.h"
#include "services/ItemsFace.h"
#include "util/CompositeFormat.h"

namespace {

using Action = MakingManager::PROTO_PRODUCTION_ACTION_TYPE;

MakingManager::ProductInfo RecordOf(int recipeKey) {
  MakingManager* manager = MakingManager::Instance();
  return manager ? manager->GetProductInfo(recipeKey) : nullptr;
}

void LogMissing(const std::string& key) {
  engine::Log::Error("Making", "KeyNotFoundException: The given key '{}' was not present in the dictionary.", key);
}

}  // namespace

bool UIMakingPanelRecipeList::CheckHaveMaterials(const GameRecipeData* data) {
  if (!data) return false;
  if (data->make_free) return true;
  ItemsFace& items = ItemsFace::Get();
  if (items.GetHaveInvenItemTotalCount(data->money_key_1) < data->money_count_1) return false;
  const std::vector<std::int32_t> keys = data->GetMaterialKeyList();
  const std::vector<std::int32_t> counts = data->GetMaterialCountList();
  for (std::size_t i = 0; i < keys.size() && i < counts.size(); ++i) {
    if (keys[i] < 1) return true;
    if (items.GetHaveInvenItemTotalCount(keys[i]) < counts[i]) return false;
  }
  return true;
}

bool UIMakingPanelRecipeList::CompareToSort(const MakingItem& a, const MakingItem& b) {
  if (a._tier != b._tier) return a._tier < b._tier;
  if (a._IsParent != b._IsParent) return a._IsParent;
  if (a._IsCanMaking != b._IsCanMaking) return a._IsCanMaking;
  return a._key < b._key;
}

std::string UIMakingPanelRecipeList::LevelText(const MakingItem& row) {
  return CompositeFormat::Format("Lv {0}", {row._Info ? row._Info->level() : 1});
}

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

int UIMakingPanelRecipeList::IndexOfKey(int key) const {
  for (std::size_t i = 0; i < _makingItemList.size(); ++i) {
    if (_makingItemList[i]._key == key) return static_cast<int>(i);
  }
  return -1;
}

void UIMakingPanelRecipeList::MakeList() {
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

  if (const MakingRecipeDic::Tiers* tiers = MakingRecipeDic::FindSubGroup(*groups, entry._SelectedSndOption)) {
    for (const auto& [tier, recipes] : *tiers) {
      if (tier != 0) _makingItemList.push_back({tier, 0, true, false, nullptr, nullptr});
      if (tier != 0 && !entry._SelectedTiers.contains(tier)) continue;
      for (const Recipe& recipe : recipes) AddRecipe(recipe, false);
    }
  } else {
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

void UIMakingPanelRecipeList::RefreshList() {
  for (MakingItem& row : _makingItemList) {
    if (!row._IsParent) row._IsCanMaking = CheckHaveMaterials(row._recipeData.get());
  }
  Sort();
  _curSelectIndex = std::max(IndexOfKey(_curSelectRecipeKey), 0);
}

void UIMakingPanelRecipeList::OnClickedSubGroup(const std::string& key) {
  SelectedOptionInfo* entry = SelectedEntry();
  if (!entry) return;
  entry->_SelectedSndOption = key;
  if (key != kFavorite && panel_) {
    if (const MakingRecipeDic::SubGroups* groups = panel_->GetSelectedSndOptionList()) {
      if (const MakingRecipeDic::Tiers* tiers = MakingRecipeDic::FindSubGroup(*groups, key)) {
        if (!tiers->empty()) {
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
  if (!entry->_SelectedTiers.erase(tier)) entry->_SelectedTiers.insert(tier);
  MakeList();
}

void UIMakingPanelRecipeList::OnClickedRecipe(const MakingItem& row) {
  SelectedOptionInfo* entry = SelectedEntry();
  if (!entry) return;
  entry->_SelectedRecipeKey = row._key;
  _curSelectRecipeKey = row._key;
  ProductInfo record = RecordOf(row._key);
  if (_onSelectedRecipeListener) _onSelectedRecipeListener(row._key, record);
}

void UIMakingPanelRecipeList::OnClickedFavorite(const MakingItem& row) {
  SelectedOptionInfo* entry = SelectedEntry();
  if (!entry) return;
  entry->_SelectedRecipeKey = row._key;
  const ProductInfo record = RecordOf(row._key);
  if (MakingManager* manager = MakingManager::Instance()) {
    manager->SendProductionActionReq(Action::FAVORITE, row._key, 0, !(record && record->favorite()));
  }
}

void UIMakingPanelRecipeList::OnDestroy() {
  if (MakingManager::IsCheckInstance()) MakingManager::Instance()->ClearDropInvenItem();
}

void UIMakingPanelRecipeList::SetPanel(UIMakingPanel* panel) { panel_ = panel; }
