// The categories, filters and favourites of UIExchangeSearch.
#include <algorithm>

#include "data/rows/GameExchangeCategoryData.h"
#include "data/rows/GameExchangeMainFilterData.h"
#include "data/rows/GameExchangeSubFilterData.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/exchange/exchange/model/ExchangeManager.h"
#include "features/exchange/exchange/search/UIExchangeFilterMainPopup.h"
#include "features/exchange/exchange/search/UIExchangeFilterSubStatPopup.h"
#include "features/exchange/exchange/search/UIExchangeSearch.h"
#include "features/exchange/exchange/search/UIExchangeSearchCategory.h"
#include "services/ActorsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

namespace UI::Exchange {

namespace {

// _key and _item_type_array keep their defaults here; InitCategoryData fills them in for sub
// categories only.
CategoryData Category(CategoryType type, bool selected, std::string name) {
  CategoryData c;
  c._categoryType = type;
  c._isSelected = selected;
  c._name = std::move(name);
  return c;
}

}  // namespace

// Builds the groups once: a filled list makes later calls return, so the open and chosen flags set
// by clicks survive. All must stay the first group, because RefreshCategoryData takes the first
// one as the starting category.
void UIExchangeSearch::InitCategoryData() {
  if (!_categoryGroupInfo.empty()) return;
  _categoryGroupInfo.push_back({Category(CategoryType::All, true, "comn_all"), {}});
  _categoryGroupInfo.push_back({Category(CategoryType::Favorite, false, "comn_favorites"), {}});
  for (const auto& row : GameExchangeCategoryData::GetCache()) {
    if (!row) continue;
    // Rows join a group by name, so those of one group need not be adjacent in the table:
    // category_1 values A, B, A give group A with two sub categories and group B with one, in
    // order of first appearance.
    auto group = std::find_if(_categoryGroupInfo.begin(), _categoryGroupInfo.end(), [&](const CategoryGroupInfo& g) {
      return g._mainCategory._name == row->category_1.str();
    });
    if (group == _categoryGroupInfo.end()) {
      // For a Main group _isSelected means open, not chosen, so these groups start with their sub
      // categories showing.
      _categoryGroupInfo.push_back({Category(CategoryType::Main, true, row->category_1.str()), {}});
      group = std::prev(_categoryGroupInfo.end());
    }
    CategoryData sub = Category(CategoryType::Sub, false, row->category_2.str());
    sub._key = row->key;
    std::vector<std::string> types;
    if (row->item_type) {
      for (const NullableString& t : *row->item_type) types.push_back(t.str());
    }
    sub._item_type_array = std::move(types);
    group->_subCategoryList.push_back(std::move(sub));
  }
}

// Flattens the groups into the rows to show. With group A open (two subs) and B closed (one sub),
// the list is All, Favorite, A, its two subs, B: six rows. Row indexes refer to this list, so it
// has to be rebuilt after a flag in _categoryGroupInfo changes.
void UIExchangeSearch::RefreshCategoryData() {
  if (!_isInit) InitCategoryData();
  _curCategoryDataList.clear();
  for (const CategoryGroupInfo& group : _categoryGroupInfo) {
    if (!_curCategoryData) _curCategoryData = group._mainCategory;
    _curCategoryDataList.push_back(group._mainCategory);
    if (!group._mainCategory._isSelected) continue;
    for (const CategoryData& sub : group._subCategoryList) _curCategoryDataList.push_back(sub);
  }
  RefreshScrollViewCategory();
}

void UIExchangeSearch::RefreshScrollViewCategory() {
  if (!_scrollViewCategory) return;
  _scrollViewCategory->MakeList(static_cast<int>(_curCategoryDataList.size()), 0);
  _scrollViewCategory->Refresh();
}

void UIExchangeSearch::OnUpdateUIExchangeSearchCategory(int index, UIExchangeSearchCategory* row) {
  // The index comes from the scroll view, so it is checked against the list as it stands now.
  if (!row || index < 0 || index >= static_cast<int>(_curCategoryDataList.size())) return;
  const engine::Ref<UIExchangeSearch> self(this);
  row->SetCatetory(_curCategoryDataList[index], [self](const CategoryData& data) {
    if (self) self->OnClickCategory(data);
  });
}

// A click on a Main group only opens or closes it and leaves the chosen category alone; a click on
// another kind makes it the chosen one. A click on the category already chosen does nothing.
void UIExchangeSearch::OnClickCategory(const CategoryData& data) {
  if (_curCategoryData && data._name == _curCategoryData->_name) return;
  // Finds the entry inside _categoryGroupInfo, since the rows and _curCategoryData hold copies and
  // a flag changed there would be lost at the next rebuild. Main entries must match in type as
  // well as name, so a sub category named like its group is not taken for the group.
  auto stored = [this](const CategoryData& wanted) -> CategoryData* {
    for (CategoryGroupInfo& group : _categoryGroupInfo) {
      if (group._mainCategory._categoryType == wanted._categoryType && group._mainCategory._name == wanted._name) {
        return &group._mainCategory;
      }
      for (CategoryData& sub : group._subCategoryList) {
        if (sub._key == wanted._key && sub._name == wanted._name) return &sub;
      }
    }
    return nullptr;
  };
  CategoryData* chosen = stored(data);
  if (!chosen) return;
  chosen->_isSelected = !chosen->_isSelected;
  const bool reset = chosen->_categoryType != CategoryType::Main;
  if (reset) {
    // The old choice loses its flag before the new one is copied into _curCategoryData, so the
    // copy carries _isSelected as true. The toggle above therefore decides the final flag for Main
    // groups only.
    if (CategoryData* previous = _curCategoryData ? stored(*_curCategoryData) : nullptr) previous->_isSelected = false;
    chosen->_isSelected = true;
    _curCategoryData = *chosen;
    if (_isSearchKeywordMode) ClearSearchKeyword();
  }
  RefreshCategoryData();
  ChangeSearchDepth(ExchangeDepth::Depth1);
  // Opening or closing a group passes false, so only a new choice asks for the data to be reset.
  SetSearchItemData(reset, false);
}

// Groups the filter rows by type, once. _optionList and _optionStringList grow together, so the
// same index in both means the same option.
void UIExchangeSearch::InitFilterMainData() {
  if (!_filterGroupMainOptionInfo.empty()) return;
  for (const auto& row : GameExchangeMainFilterData::GetCache()) {
    if (!row) continue;
    auto group = std::find_if(_filterGroupMainOptionInfo.begin(), _filterGroupMainOptionInfo.end(),
                              [&](const FilterGroupMainOption& g) { return g._filterType == row->type.str(); });
    if (group == _filterGroupMainOptionInfo.end()) {
      _filterGroupMainOptionInfo.emplace_back(row->type.str());
      group = std::prev(_filterGroupMainOptionInfo.end());
    }
    group->_optionList.push_back(row->option);
    group->_optionStringList.push_back(row->option_text.str());
  }
  RefreshFilterButtonState();
}

// Rebuilds the sub filters from the item type of the selected entry, dropping values chosen
// before. Without a selected entry or its static data the method returns before the list is
// touched.
void UIExchangeSearch::SetFilterSubData() {
  const ExchangeItemInfo* selected = CurSelectedExchangeItemInfo();
  if (!selected) return;
  std::shared_ptr<const GameItemData> item = GameItemData::Find(selected->_itemKey);
  if (!item) return;
  _filterSubOptionInfo.clear();
  std::optional<GameExchangeSubFilterData::List> rows;
  if (GameExchangeSubFilterData::FindAll(item->itemtype, rows) && rows) {
    for (const auto& row : *rows) {
      if (row) _filterSubOptionInfo.emplace_back(row.get());
    }
  }
  // The sort is stable, so options with an equal _order keep their table order.
  std::stable_sort(_filterSubOptionInfo.begin(), _filterSubOptionInfo.end(),
                   [](const FilterSubOption& a, const FilterSubOption& b) { return a._order < b._order; });
  RefreshFilterButtonState();
}

// Derives both flags and their marks from the filter lists, so it has to run after either list
// changes. The sub filter button can be pressed only while there are sub options, the same
// condition OnClickFilterSubStat checks.
void UIExchangeSearch::RefreshFilterButtonState() {
  _isFilteredMainOptions = std::any_of(_filterGroupMainOptionInfo.begin(), _filterGroupMainOptionInfo.end(),
                                       [](const FilterGroupMainOption& g) { return !g._optionValues.empty(); });
  _isFilteredSubOptions = std::any_of(_filterSubOptionInfo.begin(), _filterSubOptionInfo.end(),
                                      [](const FilterSubOption& o) { return o._value; });
  UiParts::Show(_markMainFilter.Get(), _isFilteredMainOptions);
  UiParts::Show(_markSubFilter.Get(), _isFilteredSubOptions);
  if (_buttonSubFilter) _buttonSubFilter->SetInteractable(!_filterSubOptionInfo.empty());
}

void UIExchangeSearch::OnClickMainFilterPopup() {
  UIExchangeFilterMainPopup* popup = UIExchangeFilterMainPopup::OpenAndGet();
  if (!popup) return;
  const engine::Ref<UIExchangeSearch> self(this);
  popup->SetFilterData(_filterGroupMainOptionInfo, [self](bool confirmed, const std::vector<FilterGroupMainOption>& filters) {
    if (!self || !confirmed) return;
    // Filters are matched by position, so the popup has to hand them back in the order it got
    // them; the shorter list sets the limit.
    for (std::size_t i = 0; i < filters.size() && i < self->_filterGroupMainOptionInfo.size(); ++i) {
      self->_filterGroupMainOptionInfo[i].Copy(&filters[i]);
    }
    self->RefreshFilterButtonState();
    self->ChangeSearchDepth(ExchangeDepth::Depth1);
    self->SetSearchItemData(true, false);
  });
}

void UIExchangeSearch::OnClickFilterSubStat() {
  if (_filterSubOptionInfo.empty()) return;
  UIExchangeFilterSubStatPopup* popup = UIExchangeFilterSubStatPopup::OpenAndGet();
  if (!popup) return;
  const engine::Ref<UIExchangeSearch> self(this);
  popup->SetFilterData(_filterSubOptionInfo, [self](bool confirmed, const std::vector<FilterSubOption>& filters) {
    if (!self || !confirmed) return;
    // The sub filters are replaced as a whole, and the search runs again at the current depth,
    // unlike the main filters, which go back to Depth1.
    self->_filterSubOptionInfo = filters;
    self->RefreshFilterButtonState();
    self->SetSearchItemData(true, false);
  });
}

namespace {

constexpr int kExchangeBookmark = 9;  // the actor's option type of the bookmarks
constexpr float kFavoriteIndicatorSeconds = 30.0f;
constexpr double kFavoriteIndicatorLinger = 1.5;

}  // namespace

// Shared path of loading, adding and removing. The answer's bool is not looked at:
// UpdateFavoriteList reads the list again from ActorsFace in either case.
void UIExchangeSearch::SendFavoriteChange(const std::vector<KVNF::Param>& updates, const std::vector<int>& deletes) {
  UIFrameworkFace::Get().StartIndicator(true, true, true, kFavoriteIndicatorSeconds);
  const engine::Ref<UIExchangeSearch> self(this);
  const bool sent = ActorsFace::Get().SendOptionChange(kExchangeBookmark, updates, deletes, [self](bool) {
    if (self) self->UpdateFavoriteList();
  });
  // If the request did not go out, the indicator started above is taken down here instead of in
  // UpdateFavoriteList.
  if (!sent) UIFrameworkFace::Get().StopIndicator();
}

// With nothing to update or delete, the request serves only to get an answer, after which the list
// is read.
void UIExchangeSearch::SendFavoriteUpdate() { SendFavoriteChange({}, {}); }

void UIExchangeSearch::OnClickFavorite(const ExchangeItemInfo& itemInfo) {
  const bool isFavorite = std::find(_favoriteItemKeyList.begin(), _favoriteItemKeyList.end(), itemInfo._itemKey) !=
                          _favoriteItemKeyList.end();
  if (isFavorite) {
    SendFavoriteRemove(itemInfo._itemKey);
  } else {
    SendFavoriteAdd(itemInfo._itemKey);
  }
}

void UIExchangeSearch::SendFavoriteAdd(std::int32_t itemKey) {
  // The limit is checked against the list as last read: with 49 favourites the request goes out,
  // with 50 the click has no effect.
  if (static_cast<int>(_favoriteItemKeyList.size()) >= FAVORITE_COUNT_MAX) return;
  tempFavoriteAdd.clear();
  tempFavoriteAdd.emplace_back().set_id(itemKey);
  SendFavoriteChange(tempFavoriteAdd, {});
}

void UIExchangeSearch::SendFavoriteRemove(std::int32_t itemKey) {
  // Replaces any earlier key, so the member holds just the latest removal until UpdateFavoriteList
  // uses it.
  tempFavoriteRemove.assign(1, itemKey);
  SendFavoriteChange({}, tempFavoriteRemove);
}

void UIExchangeSearch::UpdateFavoriteList() {
  // A linger still running from an earlier answer is stopped first, so the 1.5 seconds count from
  // the latest one.
  StopRoutine(_indicatorStop);
  _indicatorStop = StartRoutine([]() -> engine::Routine {
    co_await engine::Seconds(kFavoriteIndicatorLinger);
    UIFrameworkFace::Get().StopIndicator();
  });
  // If the routine could not start, nothing would take the indicator down later, so it stops at
  // once.
  if (!_indicatorStop) UIFrameworkFace::Get().StopIndicator();
  _favoriteItemKeyList.clear();
  // A null option list leaves the favourites empty, and the count then shows 0 of
  // FAVORITE_COUNT_MAX.
  if (const std::vector<KVNF::Param>* options = ActorsFace::Get().GetOptionList(kExchangeBookmark)) {
    for (const KVNF::Param& option : *options) _favoriteItemKeyList.push_back(static_cast<std::int32_t>(option.id()));
  }
  UiParts::SetText(_textFavoriteCount.Get(), std::string(CompositeFormat::Format(
                                                 STR_FORMAT_FAVORITE_COUNT,
                                                 {static_cast<int>(_favoriteItemKeyList.size()), FAVORITE_COUNT_MAX})));
  // The latest removal leaves the shown favourites at once, and only once:
  // a later answer (say, of adding the same item back) keeps it.
  const std::int32_t removed = tempFavoriteRemove.empty() ? 0 : tempFavoriteRemove.front();
  // Cleared whatever category is shown, so a removal made elsewhere does not strike an entry when
  // Favorite is opened later. The value 0 stands for no removal.
  tempFavoriteRemove.clear();
  if (removed != 0 && _curCategoryData && _curCategoryData->_categoryType == CategoryType::Favorite) {
    std::erase_if(CurExchangeItemList(), [removed](const ExchangeItemInfo& e) { return e._itemKey == removed; });
  }
  RefreshScrollViewSearchItem(false);
}

}  // namespace UI::Exchange
