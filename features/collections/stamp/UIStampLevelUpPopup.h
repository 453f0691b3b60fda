#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "features/collections/stamp/StampExpTable.h"
#include "util/HoldStep.h"
#include "features/collections/stamp/UIStampFoodItem.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"

class UICommonLongPressController;
class UIStampFoodItem;
namespace KVNF {
class StampInfo;
}
namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Slider;
class Transform;
}  // namespace engine

// The stamp's level-up popup: the player picks one kind of stamp food from
// the owned common items, chooses how many pieces to feed with the slider
// or the plus and minus buttons (held down they repeat, faster the longer
// they are held), sees the level and experience that would result, and
// confirms; the server applies the feeding.
class UIStampLevelUpPopup : public UIWindow {
 public:
  struct Food {
    int key = 0;
    std::int64_t count = 0;
  };
  static constexpr const char* kFoodType = "stampExp";
  static constexpr float kLongPressSeconds = 0.2f;
  static constexpr int kDefaultMaxFoodCount = 9999;

  static UIStampLevelUpPopup* Build(engine::Transform* parent);

  engine::Ref<engine::RichTextLabel> acTitleText, acLevelUpDesc, acLeftLevelText, acRightLevelText, TextExpValue;
  engine::Ref<engine::RichTextLabel> TextEatableCount, TextNoFood, acCancelButtonText, acConfirmButtonText;
  engine::Ref<engine::Slider> acLevelExpGauge, SliderCount;
  engine::Ref<engine::Button> acMinusButton, acPlusButton, acConfirmButton, acCancelButton, acCloseButton, acBgButton;
  engine::Ref<UICommonLongPressController> _uiMinusButton, _uiPlusButton;
  engine::Ref<engine::ScrollRect> ScrollRectItemList;
  // The cell shown for a food of the list, when it is in view.
  UIStampFoodItem* FoodCell(int position) const;

  void Show(const KVNF::StampInfo* stamp);
  void Hide();
  bool IsShow() const;

  // Button steps, public for the controllers and the tests.
  void OnConfirm();
  void OnClickPlus();
  void OnClickMinus();
  void OnLongPress(bool plus, float heldBeyond);
  void SelectFood(int position);

  const std::vector<Food>& FoodList() const { return _foodList; }
  int SelectedFoodIndex() const { return _selectedFoodIndex; }
  int FoodStackCount() const { return _foodStackCount; }
  int DefaultCount() const { return _defaultCount; }
  int MaxFoodCount() const { return MAX_FOOD_COUNT; }

 protected:
  void Awake() override;

 private:
  void SetUp();
  void BuildFoodList();
  void FillFoodCells();
  void BindFoodCell(int position, UIStampFoodItem* cell);
  void SetSlider();
  void OnSliderChanged(float value);
  void SetSliderValue(int value);
  void RefreshInfo();
  void Step(bool plus, int step, bool alwaysSet);
  bool Usable() const;
  std::int64_t FoodExp(int position) const;

  std::vector<Food> _foodList;
  std::unique_ptr<UICommonScrollView<UIStampFoodItem>> _foodScrollView;
  int _selectedFoodIndex = 0;
  StampExpTable _expTable;
  int _stampKey = 0;
  int _stampLevel = 0;
  std::int64_t _stampExp = 0;
  int _foodStackCount = 0;
  int _defaultCount = 0;
  int MAX_FOOD_COUNT = kDefaultMaxFoodCount;
  HoldStep _longClickTickChecker;
  bool _isInit = false;
};
