#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// One day of the daily-free information: the day and what it gives.
class DailyFreeRewardInfoGroup : public engine::Behaviour {
 public:
  void SetData(const std::string& dayStr, const std::string& rewardStr);
  engine::Ref<engine::RichTextLabel> dayLabel;
  engine::Ref<engine::RichTextLabel> rewardLabel;
};

// What a daily-free product gives: the item of each day, from its popup
// row, and from which reward sections on more is given, from the products
// of its daily-free groups. A day the popup row lacks shows blank. Opened
// from a daily-free product's detail button; the background and the close
// button close it.
class UIDailyFreeRewardInfoPopup : public Core::UI::BaseUIView<UIDailyFreeRewardInfoPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Purchaser/UIDailyFreeRewardInfoPopup";
  static constexpr const char* kBuilder = "UIDailyFreeRewardInfoPopup";
  static constexpr int kDays = 7;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIDailyFreeRewardInfoPopup", .Path = kTemplatePath, .Layer = Core::UI::Layer::Popup};
  }
  static void BuildTemplate(engine::SceneObject& root);
  // The open popup, opened when none is; none without a view manager.
  static UIDailyFreeRewardInfoPopup* Open();
  static void CloseOpen();

  void Show(const MirelCashShopManager::CashShopItem& item);
  void Hide();

  engine::Ref<engine::Button> backgroundButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::RichTextLabel> titleLabel;
  engine::Ref<engine::RichTextLabel> descLabel;
  std::vector<engine::Ref<DailyFreeRewardInfoGroup>> _uiviewDailyrewardinfo;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  bool _isInit = false;
};
