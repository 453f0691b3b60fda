#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "features/enchant/fusion/FusionServantControlContext.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class UIFusionCountController;
class UIFusionServantRunEffect;
class UIServantInventoryControl;

// The body of the servant fusion tab: the servant slot with its tier and
// level, the soul-stone slot with the stones the fusion needs, the source
// and result grades of a mileage fusion, the guidance, the success chance,
// the cost, the run and remove buttons, the ready effects, the servant
// list, the count widget and the run directing.
class UIServantFusionTab : public engine::Behaviour {
 public:
  using Servant = FusionServantControlContext::Servant;
  static UIServantFusionTab* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _slot1ServantItem;
  engine::Ref<engine::Text> _slot1TierText;
  engine::Ref<engine::Text> _slot1LevelText;
  engine::Ref<engine::SceneObject> _slot2InvenItem;
  engine::Ref<engine::Text> _slot2CountText;
  engine::Ref<engine::Text> _centerDescInfoText;
  engine::Ref<engine::Text> _fusionSuccessPercentText;
  engine::Ref<engine::Text> _requiredCurrencyText;
  engine::Ref<engine::Button> _removeSlotBtn;
  engine::Ref<engine::Button> _runFusionBtn;
  engine::Ref<engine::SceneObject> _canFusionEffects;
  engine::Ref<engine::Text> _runFusionBtnTitleText;
  engine::Ref<UIServantInventoryControl> _uiServantInventoryControl;
  engine::Ref<UIFusionCountController> _uiFusionCountController;
  engine::Ref<UIFusionServantRunEffect> _uiFusionServantRunEffect;
  engine::Ref<engine::Image> _slot1GradeBg;
  engine::Ref<engine::Image> _slot3GradeBg;

  std::function<void()> OnClearSocketItemEvent;
  std::function<void()> OnRunFusionEvent;

  void SetSocketItem(const std::optional<Servant>& servant, const GameFusionData* row, const engine::Color& color,
                     float chance);
  void SetMileageSocketItem(int curGrade, int targetGrade, float chance);
  void SetRunFusionBtnStatus(bool on);
  void SetRequiredCurrencyText(const std::string& text, bool isDeactiveColor);
  void SetFusionSuccessPercent(float percent);
  void ShowReadyEffect(bool on);
  void OnClearSocketItem();
  void OnClickRun();

  UIServantInventoryControl* ServantInventoryControl() const;
  UIFusionCountController* FusionCountController() const;
  UIFusionServantRunEffect* FusionRunEffect() const;

 protected:
  void Start() override;

 private:
  void SetShownGrades(bool shown);
};
