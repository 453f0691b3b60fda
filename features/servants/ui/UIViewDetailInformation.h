#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "features/servants/model/DataStatView.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"
#include "ui/hud/target/UIDetailStatusListItem.h"
#include "features/servants/ui/UIViewFoodListItem.h"

class GameItemData;
struct ServantDetailContext;

namespace engine {
class Button;
class ScrollRect;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace KVNF {
class sc_summoned_monster_item_use_res;
}

// The servant window's information tab: the selected servant's main stats
// and the food level-up. In food mode the player picks one of the servant
// foods he holds and a count, at most what brings the servant to the
// player's own level, and feeds it; the reply's servant details redraw
// every screen. While shown, a level change of any servant queues the
// servant level-up presentation.
class UIViewDetailInformation : public UIWindow {
 public:
  static constexpr const char* kFoodType = "summonFoodExp";
  static UIViewDetailInformation* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _statRoot, _foodGroup, _foodRoot, _confirmGroup;
  engine::Ref<engine::Text> _levelText, _expText, _countText, _noFoodText, _foodTitleText;
  engine::Ref<engine::Slider> _countSlider;
  engine::Ref<engine::ScrollRect> _statScrollRect, _foodScrollRect;
  engine::Ref<engine::SceneObject> _statRowTemplate, _foodCellTemplate;
  engine::Ref<engine::Button> _expButton, _minusButton, _plusButton, _confirmButton, _cancelButton;
  engine::Ref<engine::Button> _movingItemButton, _levelUpLockButton;
  // The moving-item button announces MovingItemClickActionType (the fusion
  // screen's button in place of the experience button).
  int MovingItemClickActionType = 0;
  // The detail area that holds the tab: the moving button's press, the
  // selected food's experience key and the count whenever the count
  // changes, and true on entering food mode and false on leaving it go to
  // its context (the area's gauges preview the feeding).
  void SetContext(std::shared_ptr<ServantDetailContext> context) { _context = std::move(context); }
  ServantDetailContext* Context() const { return _context.get(); }

  static constexpr const char* kLevelUpContent = "guardian_levelup";
  // The count buttons: a press held past kHoldSeconds moves the count by
  // kHoldGrowth·t² every kHoldTerm seconds (t: seconds held beyond it).
  static constexpr float kHoldSeconds = 0.2f, kHoldTerm = 0.1f, kHoldGrowth = 0.15f;

  // Redraws for the selected servant and leaves food mode.
  void Refresh();
  bool IsHideButtonUsingExperienceItem() const { return _isHideButtonUsingExperienceItem; }
  void SetIsHideButtonUsingExperienceItem(bool hide);
  bool IsHideButtonUsingMovingItem() const { return _isHideButtonUsingMovingItem; }
  void SetIsHideButtonUsingMovingItem(bool hide);
  void SetMovingButtonItemTitleText(const std::string& title);
  // A count button held for `held` seconds beyond the press threshold.
  void OnHoldCount(int direction, float held);
  void SetViewUsingFoodItem(bool on);
  bool IsViewUsingFoodItem() const { return _isViewUsingFoodItem; }
  void SetFoodItemSelect(int index);
  void OnClickConfirm();
  const std::vector<std::shared_ptr<const GameItemData>>& Foods() const { return _itemFoods; }
  int SelectedFood() const { return _selectFoodItemIndex; }
  std::int64_t MaxFoodCount() const { return _maxFoodCount; }
  // The listed stat lines (main stats and group titles) and their list.
  const std::vector<Data::Servant::DataStatView>& MainStats() const { return _mainStats; }
  UICommonScrollView<UIDetailStatusListItem>* StatList() const { return _statList.get(); }
  UICommonScrollView<UIViewFoodListItem>* FoodList() const { return _foodList.get(); }
  // The most food of `foodExp` experience the slider offers for a servant
  // from `currentExp` to `needExp`: the whole foods the gap holds and one
  // more, no more than owned, never below 0; none for a food without
  // experience.
  static std::int64_t FoodCap(std::int64_t needExp, std::int64_t currentExp, std::int64_t foodExp,
                              std::int64_t owned);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshFoodMaxValue();
  void RaiseLevelupMode(bool on) const;
  void OnCountChanged(float value);
  void OnFeedAnswer(const KVNF::sc_summoned_monster_item_use_res& reply);
  void DrawStats();
  void DrawFoods();
  void MakeFoodList();
  void OnUpdateFood(int index, UIViewFoodListItem* cell);
  void MakeStatList();
  void OnUpdateStat(int index, UIDetailStatusListItem* row);

  std::vector<std::shared_ptr<const GameItemData>> _itemFoods;
  std::unique_ptr<UICommonScrollView<UIViewFoodListItem>> _foodList;
  std::vector<Data::Servant::DataStatView> _mainStats;
  std::vector<Data::Servant::DataStatView> _allStats;
  std::unique_ptr<UICommonScrollView<UIDetailStatusListItem>> _statList;
  int _selectFoodItemIndex = 0;
  std::int64_t _maxFoodCount = 0;
  bool _isViewUsingFoodItem = false;
  int _levelUpHandle = 0;
  bool _isHideButtonUsingExperienceItem = false;
  bool _isHideButtonUsingMovingItem = true;
  std::shared_ptr<ServantDetailContext> _context;
};
