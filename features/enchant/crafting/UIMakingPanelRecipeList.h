#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/enchant/crafting/MakingRecipeDic.h"
#include "ui/framework/UICommonScrollView.h"
#include "net/connector/records/items.pb.h"

namespace engine {
class SceneObject;
class ScrollRect;
class Transform;
}  // namespace engine
class UIMakingPanel;
class UIMakingRecipeItem;
class UIMakingRecipeSubGroupItem;

// The left part of the crafting window: the sub-groups of the selected
// category (with "favorite" at the top) and the recipe rows of the chosen
// sub-group under their tier headers, or the favourite recipes of every
// sub-group. Each category remembers its sub-group, its open tiers and its
// recipe for the opening. Rows sort by tier, header first, makeable before
// unmakeable, then by key. Both columns are recycling lists over their
// scroll areas. Main thread only.
class UIMakingPanelRecipeList : public engine::Behaviour {
 public:
  using Recipe = MakingRecipeDic::Recipe;
  using ProductInfo = std::shared_ptr<const KVNF::ProductInfo>;

  static constexpr const char* kFavorite = "favorite";

  struct SelectedOptionInfo {
    std::string _SelectedSndOption;
    std::set<int> _SelectedTiers;
    int _SelectedRecipeKey = -1;
  };
  struct SubGroup {
    std::string _Instance;
  };
  struct MakingItem {
    int _tier = 0;
    int _key = 0;
    bool _IsParent = true;
    bool _IsCanMaking = false;
    Recipe _recipeData;
    ProductInfo _Info;
  };

  // The list's part of the window: the sub-group column and the recipe
  // column, scroll areas with their cell templates "subGroupItemPanel" and
  // "makingItemPanel".
  static void BuildTemplate(engine::SceneObject& root);
  void SetPanel(UIMakingPanel* panel);
  void SetOnSelectedRecipeListener(std::function<void(int, ProductInfo)> listener) {
    _onSelectedRecipeListener = std::move(listener);
  }

  void MakeList();
  void RefreshList();
  int GetSelectedRecipeKey() const;
  void ResetSelectedRecipe() { _selectedOptionDic.clear(); }

  // Clicks of the rows.
  void OnClickedSubGroup(const std::string& key);
  void OnClickedTier(int tier);
  void OnClickedRecipe(const MakingItem& row);
  void OnClickedFavorite(const MakingItem& row);

  // The owned gold and materials allow one craft of the recipe.
  static bool CheckHaveMaterials(const GameRecipeData* data);
  static bool CompareToSort(const MakingItem& a, const MakingItem& b);

  const std::vector<SubGroup>& SubGroupList() const { return _subGroupList; }
  const std::vector<MakingItem>& MakingItemList() const { return _makingItemList; }
  int CurSelectIndex() const { return _curSelectIndex; }
  int CurSelectRecipeKey() const { return _curSelectRecipeKey; }
  // The row's level text: "Lv {0}" with its record's level, else 1.
  static std::string LevelText(const MakingItem& row);
  // The shown cells of element `index` (none out of view or before the
  // lists are made).
  UIMakingRecipeSubGroupItem* SubGroupCell(int index);
  UIMakingRecipeItem* RecipeCell(int index);

  void OnDestroy() override;

 private:
  void BuildList();
  // The two columns' rows as the lists stand.
  void ShowRows();
  void InitExtra();
  void OnUpdateSubGroup(int index, UIMakingRecipeSubGroupItem* cell);
  void OnUpdateRecipe(int index, UIMakingRecipeItem* cell);
  SelectedOptionInfo* SelectedEntry();
  const SelectedOptionInfo* SelectedEntry() const;
  void AddRecipe(const Recipe& recipe, bool favoritesOnly);
  void Sort();
  int IndexOfKey(int key) const;

  engine::Ref<UIMakingPanel> panel_;
  engine::Ref<engine::ScrollRect> subGroupScroll_;
  engine::Ref<engine::ScrollRect> makingItemScroll_;
  engine::Ref<engine::SceneObject> subGroupTemplate_;
  engine::Ref<engine::SceneObject> makingItemTemplate_;
  std::unique_ptr<UICommonScrollView<UIMakingRecipeSubGroupItem>> _uiSubGroupScrollVIew;
  std::unique_ptr<UICommonScrollView<UIMakingRecipeItem>> _uiMakingItemScrollView;
  bool _isInitExtra = false;
  std::map<std::string, SelectedOptionInfo> _selectedOptionDic;
  std::vector<SubGroup> _subGroupList;
  std::vector<MakingItem> _makingItemList;
  std::function<void(int, ProductInfo)> _onSelectedRecipeListener;
  int _curSelectIndex = 0;
  int _curSelectRecipeKey = 0;
};
