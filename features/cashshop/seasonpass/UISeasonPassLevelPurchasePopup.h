#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/UICashShopPageMissionItemReward.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Slider;
}  // namespace engine
struct SeasonPassInfo;

// Buys season levels with an in-game currency: the player picks a target
// level between the one after the current level and the last level before
// the bonus levels, sees the rewards the bought levels open, the total
// price and whether the currency covers it, and buys the levels as that
// many units of the season's level product. Filled from the open season
// pass screen, which refills or closes it after each of its answers. Main
// thread only.
class UISeasonPassLevelPurchasePopup : public KVUI::UITemplateBehaviour<UISeasonPassLevelPurchasePopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Purchaser/UISeasonPassLevelPurchasePopup";
  static constexpr const char* kBuilder = "UISeasonPassLevelPurchasePopup";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static UISeasonPassLevelPurchasePopup* BuildTemplate(engine::SceneObject& root);

  // Fills the popup from the season's record; closes it when the season
  // sells no levels.
  void SetData(const SeasonPassInfo& info);
  void SetSelectLevel(std::int32_t level);
  void SetReward(std::int32_t level);
  void SetTotalPrice();
  void OnClickBuy();
  void OnResultBuyProduct(const KVNF::sc_common_shop_purchase_res& res);
  void Hide();
  // Runs once when the popup hides (the screen that opened it takes the
  // tooltips back).
  void SetOnHide(std::function<void()> onHide) { onHide_ = std::move(onHide); }
  // The plus (+1) or minus (-1) button pressed and let go: one step at
  // once, then after a short wait a growing run of steps each frame while
  // it is held.
  void OnPressStep(int direction);
  void OnReleaseStep(int direction);
  // The slider moved (by a drag or by the selection): the level under it,
  // held inside the buyable levels, is selected and previewed.
  void OnSliderChanged(float value);
  bool IsHeld(int direction) const { return direction > 0 ? plusHeld_ : minusHeld_; }
  // The delay before a held button repeats (seconds).
  static constexpr float WAIT_PRESS_TIME = 0.5f;
  static constexpr float kStepsPerSecond = 5.0f;
  static constexpr int kMaxStep = 30;

  std::int32_t MinLevel() const { return min_; }
  std::int32_t MaxLevel() const { return max_; }
  std::int32_t SelectedLevel() const { return selected_; }
  std::int32_t BuyCount() const { return selected_ - min_ + 1; }
  std::int64_t TotalPrice() const { return unitPrice_ * BuyCount(); }
  const std::vector<KVNFCopyClass::InvenItem>& RewardPreview() const { return rewards_; }
  UICashShopPageMissionItemReward::List* RewardList() const { return rewardList_.get(); }

  engine::Ref<engine::RichTextLabel> titleLabel, levelLabel, descLabel, priceLabel, shortageLabel, minLabel, maxLabel,
      buyCaption, cancelCaption, maxCaption, smallDescLabel;
  engine::Ref<engine::Button> buyButton, cancelButton, closeButton, backgroundButton, plusButton, minusButton, maxButton;
  engine::Ref<engine::Slider> levelSlider;
  engine::Ref<engine::Image> currencyIcon;
  engine::Ref<engine::ScrollRect> rewardArea;
  engine::Ref<UICashShopPageMissionItemReward> rewardTemplate;
  engine::Ref<engine::SceneObject> tooltipAnchor;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Init();
  engine::Routine RepeatStep(int direction);
  void SelectAndPreview(std::int32_t level);
  // The currency's icon (its item icon path; empty hides the image).
  void LoadCurrencyIcon(const std::string& path);
  // The small description and shortage texts, read on first use.
  void ReadFormats();
  void RedrawRewardList();

  bool _isInit = false;
  const SeasonPassInfo* info_ = nullptr;
  std::int32_t levelUid_ = 0;
  bool purchased_ = false;
  std::int64_t unitPrice_ = 0;
  std::int32_t currency_ = 0;
  std::int32_t min_ = 2, max_ = 2, selected_ = 2;
  std::vector<KVNFCopyClass::InvenItem> rewards_;
  bool plusHeld_ = false, minusHeld_ = false;
  engine::RoutineHandle plusRoutine_, minusRoutine_;
  std::unique_ptr<UICashShopPageMissionItemReward::List> rewardList_;
  std::string smallDescFormat_, shortageFormat_;
  bool formatsRead_ = false;
  std::function<void()> onHide_;
};
