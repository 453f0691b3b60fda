#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "features/enchant/fusion/FusionServantControlContext.h"
#include "ui/framework/StatDetailsItem.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class ToggleGroup;
class Transform;
}  // namespace engine
class UIFusionCountController;
class UIFusionServantRunEffect;
class UIServantInventoryControl;

// The body of the servant fusion tab: the servant slot with its tier and
// level, the soul-stone slot with the stones the fusion needs, the source
// and result grades of a mileage fusion, the guidance, the success chance,
// the cost, the run and remove buttons, the ready effects, the servant
// list, the count widget and the run directing. A touch on the placed
// servant opens its detail popup with the button that takes it out.
class UIServantFusionTab : public UIWindow {
 public:
  using Servant = FusionServantControlContext::Servant;
  static UIServantFusionTab* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _slot1ServantItem;
  // The servant slot as the servants draw it (picture, tier and level).
  engine::Ref<engine::SceneObject> _slot1ServantPicture;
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
  engine::Ref<engine::Transform> _tooltipPosition;
  // Where the servant detail popup opens (UIServantDetailPopup in fusion
  // mode, made there on its first use).
  engine::Ref<engine::Transform> _detailPopup;
  engine::Ref<engine::Transform> _stat_details_parent;

  // The cost's colours: affordable, and short of the currency.
  engine::Color _requiredCurrencyActiveColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color _requiredCurrencyDectiveColor{1.0f, 0.0f, 0.0f, 1.0f};

  // The servant list's toggle group: off while the tab shows, on from the
  // first servant the player taps in the list.
  engine::Ref<engine::ToggleGroup> _servantInventoryToggleGroup;
  void SetServantInventoryToggleGroup(bool enabled);

  void SetSocketItem(const std::optional<Servant>& servant, const GameFusionData* row, const engine::Color& color,
                     float chance);
  void SetMileageSocketItem(int curGrade, int targetGrade, float chance);
  void SetRunFusionBtnStatus(bool on);
  void SetRequiredCurrencyText(const std::string& text, bool isDeactiveColor);
  void SetFusionSuccessPercent(float percent);
  void ShowReadyEffect(bool on);
  void OnClearSocketItem();
  void OnClickRun();
  // The placed servant's slot: its details, then the detail popup offering
  // to take it out.
  void OnClickSlot1ServantItem();
  void OpenStatDetails(const UI::Common::StateDetails::StatDetailsItem& stat,
                       const std::vector<UI::Common::StateDetails::StatDetailsItem>& stats);
  // The popup's hide: the servant slot unticked, the list's selection gone.
  void OnHideDetailPopup();

  UIServantInventoryControl* ServantInventoryControl() const;
  UIFusionCountController* FusionCountController() const;
  UIFusionServantRunEffect* FusionRunEffect() const;
  engine::Transform* DetailPopup() const;
  int SlotServantActorKey() const { return _slotServantActorKey; }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void SetShownGrades(bool shown);
  void ShowSoulStones(int itemKey);

  int _slotServantActorKey = 0;
  // The soul stone the stone slot shows (0 when hidden).
  int _shownStoneKey = 0;
};
