#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "features/tooltips/detail/UIItemTooltipBaseItem.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One stat row of an item tooltip: the stat's name and its value written
// through the stat's value pattern, a value range or an enchant bonus, and
// beside it the difference to the compared item with an up or down arrow.
class UIItemTooltipAbilityItem : public UIItemTooltipBaseItem {
 public:
  static constexpr const char* kUpArrow = "UI/Mirel2/Inventory/qb_inventory_slot_up_icon.png";
  static constexpr const char* kDownArrow = "UI/Mirel2/Inventory/qb_inventory_slot_down_icon.png";
  static constexpr const char* kIconFolder = "UI/Mirel/Item_Icon/";
  static const engine::Color kHigherColor;  // #A8F544
  static const engine::Color kLowerColor;   // #F72827

  // A row object with its parts under parent (built inactive when asked).
  static engine::SceneObject* Build(engine::Transform* parent);

  // The text of a value written through a value pattern key.
  static std::string Pattern(const std::string& numberFormat, double value);

  void Clear();
  void SetValue();
  void SetValue(const std::string& textValue);
  void SetRangeValue(double maxValue);
  void SetDiffValue();
  void SetTextColor(const engine::Color& colour);
  void SetIcon(const std::string& stateIconString);
  // Name and pattern keys of the stat's view row; false without one.
  bool SetStat(int statKey);

  std::string StatName;
  std::string NumberFormat;
  double ItemValue = 0;
  double ItemMaxValue = 0;
  double EnchantValue = 0;
  double DiffItemValue = 0;
  engine::Ref<engine::Image> AbilityIcon;
  engine::Ref<engine::Text> AbilityName;
  engine::Ref<engine::Text> LeftValue;
  engine::Ref<engine::Text> RightValue;
  engine::Ref<engine::Text> DiffValue;
  engine::Ref<engine::Image> DiffArrow;
  engine::Color textDefaultColor = engine::Color::White();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowValue(const std::string& text);
  void SetArrow(const char* path);
};
