#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RectTransform;
class RichTextLabel;
}  // namespace engine
class GameCashCategoryData;
class GameCashShopData;

namespace UI::Purchaser::LimitedPackage {

class UILimitedPackageList;

// The time-limited packages the server has opened ("timeshop_notice"), one
// package group at a time, soonest ending first: its page's title,
// background, description, discount and remaining time, and below them the
// page's products. The arrows step through the open groups; closing shows
// a package not yet shown to the character first. Main thread only.
class UILimitedPackage : public Core::UI::BaseUIView<UILimitedPackage> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Purchaser/UILimitedPackage";
  static constexpr const char* kBuilder = "UILimitedPackage";
  static constexpr const char* kNoticeKey = "timeshop_notice";
  static constexpr int kGameEnterSubKey = 4;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UILimitedPackage", .Path = kTemplatePath, .Layer = Core::UI::Layer::Contents};
  }
  static void BuildTemplate(engine::SceneObject& root);

  struct PackageGroup {
    int Uid = 0;
    std::function<float()> OnTimeStamp;
    std::string SubId;
    float TimeStamp() const { return OnTimeStamp ? OnTimeStamp() : 0.0f; }
  };

  // Shows the group of the product (0: the current group again).
  void Set(int uid);
  void SendCurrentPageListRefresh();
  bool RefreshPackageList();
  void OnClickClose();
  void OnClickLeft();
  void OnClickRight();

  const std::vector<PackageGroup>& Groups() const { return _packageGroups; }
  int CurrentGroup() const { return _currentPackageGroup; }
  const GameCashCategoryData* Category() const { return _cashCategory.get(); }
  bool IsClosed() const { return _closed; }
  UILimitedPackageList* List() const { return _uiViewPackageList.Get(); }

  std::vector<engine::Ref<engine::Button>> closeButtons;
  engine::Ref<engine::RectTransform> customObjectHolder;
  engine::Ref<engine::RichTextLabel> titleLabel;
  engine::Ref<engine::RichTextLabel> descLabel;
  engine::Ref<engine::RichTextLabel> durationLabel;
  engine::Ref<UILimitedPackageList> _uiViewPackageList;
  engine::Ref<engine::RichTextLabel> withdrawalLabel;
  engine::Ref<engine::Button> _buttonLeftPackage;
  engine::Ref<engine::Button> _buttonRightPackage;
  engine::Ref<engine::RichTextLabel> discountLabel;
  engine::Ref<engine::RichTextLabel> discountMessageLabel;

  UILimitedPackage();
  ~UILimitedPackage() override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnClose() override;

 private:
  void SetBackground();
  void StartDuration();
  void CloseView();

  std::shared_ptr<GameCashShopData> _cashShop;
  std::shared_ptr<GameCashCategoryData> _cashCategory;
  std::vector<PackageGroup> _packageGroups;
  int _currentPackageGroup = 0;
  std::string _durationTimeHash;
  bool _isInit = false;
  bool _closed = false;
};

}  // namespace UI::Purchaser::LimitedPackage
