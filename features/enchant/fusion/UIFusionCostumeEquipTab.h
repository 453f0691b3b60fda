#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
namespace KVNF {
class InvenItem;
}
class UIFusionCostumeResultItem;
class UIFusionCostumeRunEffect;
class UIFusionItemSlot;

// The body of the costume and legend costume tabs: three slots, the result
// preview, the guidance, the success chance, the cost, the run button and
// the batch button, the run directing and the banner. The run button turns
// itself off when pressed; the screen logic turns it on again.
class UIFusionCostumeEquipTab : public UIWindow {
 public:
  static constexpr int kSlotCount = 3;
  static UIFusionCostumeEquipTab* BuildTemplate(engine::SceneObject& root);

  std::array<engine::Ref<UIFusionItemSlot>, kSlotCount> _fusionItemSlots;
  engine::Ref<UIFusionCostumeResultItem> _uiFusionCostumeResultItem;
  engine::Ref<engine::Text> _centerDescInfoText;
  engine::Ref<engine::Text> _fusionSuccessPercentText;
  engine::Ref<engine::Text> _requiredCurrencyText;
  engine::Ref<engine::Button> _runFusionBtn;
  engine::Ref<engine::Text> _runFusionBtnTitleText;
  engine::Ref<engine::Button> _autoFusionBtn;
  engine::Ref<UIFusionCostumeRunEffect> _uIFusionCostumeRunEffect;
  engine::Ref<engine::Transform> _tooltipPosition;
  engine::Ref<engine::SceneObject> _bannerArea;

  // The cost's colours: affordable, and short of the currency.
  engine::Color _requiredCurrencyActiveColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color _requiredCurrencyDectiveColor{1.0f, 0.0f, 0.0f, 1.0f};

  void ResetFusionBtn();
  void SetRunFusionBtnStatus(bool on);
  void SetRequiredCurrencyText(const std::string& text, bool isDeactiveColor);
  void SetFusionSuccessPercent(float percent);
  void SetEmptyAllSockets();
  void SetSocketItem(int index, const KVNF::InvenItem& item);
  void SetSocketItem(int index, int itemKey, int count);
  void SetEmptySocket(int index);
  void SetMileageSocketItem(int rarity);
  void SetActiveFusionSlot(int index, bool active);
  void SetActiveAutoFusionBtn(bool active);
  void SetActiveBannerArea(bool active);
  void SetDescText(const std::string& text);
  void ShowCanFusionEffect(bool on);

  UIFusionItemSlot* Slot(int index) const;
  UIFusionCostumeResultItem* ResultItem() const;
  UIFusionCostumeRunEffect* RunEffect() const;
  // The run and batch buttons' presses.
  void OnClickRun();
  void OnClickAutoRun();

 protected:
  void Start() override;
  void OnDisable() override;
};
