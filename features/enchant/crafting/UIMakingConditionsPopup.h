#pragma once

#include <array>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "features/enchant/crafting/ConditionData.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
class UIMakingConditions;

// Explains a recipe's cultural condition beside the player's own culture.
// Opens at the touch, kept inside the screen, growing in; closes by its
// button or a press outside it (not while a normal tutorial plays).
class UIMakingConditionsPopup : public Core::UI::BaseUIView<UIMakingConditionsPopup> {
 public:
  static constexpr const char* kBuilder = "UIMakingConditionsPopup";
  static constexpr const char* kTemplatePath = "GUI/Templates/Making/UIMakingConditionsPopup";
  static constexpr float kScreenMargin = 10.0f;
  static constexpr float kGrowFrom = 0.2f, kGrowSeconds = 0.07f;
  static constexpr std::array<const char*, 3> DescKeyArray = {
      "create_condition_continent_language_desc", "create_condition_continent_desc", "create_condition_language_desc"};
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = kBuilder,
            .Path = kTemplatePath,
            .Layer = Core::UI::Layer::Popup,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void Show(const ConditionData& data, std::function<void()> onCloseEvent);
  void Hide();

  const ConditionData& Data() const { return _conditionData; }
  const std::string& DescriptionText() const;
  UIMakingConditions* RecipeConditions() const { return recipeView_.Get(); }
  UIMakingConditions* MyConditions() const { return myView_.Get(); }

  void Update() override;

 protected:
  void Awake() override;

 private:
  // At the pointer, then moved to lie inside the screen.
  void PlaceAtPointer();

  ConditionData _conditionData;
  std::function<void()> EventClose;
  engine::Ref<engine::RectTransform> rootRect_;
  engine::Ref<engine::Text> descText_, titleText_;
  engine::Ref<engine::Button> closeButton_;
  engine::Ref<UIMakingConditions> recipeView_, myView_;
  engine::TweenHandle grow_;
};
