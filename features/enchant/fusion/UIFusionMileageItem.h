#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

// One mileage gauge of the fusion window: the grade it pays for, the points
// gathered against the points one fusion needs, how many fusions they
// allow, and a select button, open only when at least one fusion is
// allowed. A click reports the selection it asks for (the inverse of the
// current one) and then shows it.
class UIFusionMileageItem : public engine::Behaviour {
 public:
  static UIFusionMileageItem* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Text> _gradeText;
  engine::Ref<engine::Slider> _gauge;
  engine::Ref<engine::Text> _gaugeCountText;
  engine::Ref<engine::Button> _selectBtn;
  engine::Ref<engine::SceneObject> _selectedLineImage;
  engine::Ref<engine::Text> _fusionAbleCountText;
  engine::Ref<engine::SceneObject> _disableImage;
  engine::Ref<engine::Image> _currentGradeFill;
  engine::Ref<engine::Image> _targetGradeImage;

  std::function<void(bool selected, UIFusionMileageItem& item)> OnSelected;

  void SetItemRarity(int rarity);
  void SetGauge(int current, int max);
  void SetGaugeCountText(const std::string& text);
  void SetFusionAbleCountText(const std::string& text);
  void SetActiveSelectedImage(bool value);
  int Rarity() const { return _rarity; }
  bool IsSelected() const { return _isSelected; }
  // The select button's click.
  void OnClickSelect();

 protected:
  void Start() override;

 private:
  int _rarity = 0;
  bool _isSelected = false;
};
