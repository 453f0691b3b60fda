#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/MirelImage.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The confirmation the growth screens show before a reset: what the reset
// gives back, and its price on the positive button. The screen fills it
// and supplies the positive action (which sends the committed reset and
// hides the popup); the popup only shows what it is given. At most one
// exists; hiding destroys it.
class UIResetContentsPopup : public KVUI::UITemplateBehaviour<UIResetContentsPopup>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/ContentsPopup/UIResetContentsPopup";
  static constexpr const char* kBuilder = "UIResetContentsPopup";

  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Button> _positiveBtn, _closeBtn;
  engine::Ref<engine::SceneObject> positiveBtnItemCount;
  MirelImage _positiveBtnItemCountIconImg;
  engine::Ref<engine::RichTextLabel> _positiveBtnItemCountText, _positiveBtnText, _descText, _pointTitleText;
  MirelImage _itemIconImg0, _itemIconImg1;
  engine::Ref<engine::RichTextLabel> _itemCountText0, _itemCountText1;

  // The positive action replaces an earlier one, so that one touch carries
  // out one reset even when a second reset reply refilled the popup.
  UIResetContentsPopup* SetBtnData(bool isShowCount, const std::string& priceText, const engine::Color& priceColor,
                                   const std::string& btnText, const std::string& priceIconPath,
                                   std::function<void()> positiveAction);
  // The second item shows only when both its text and its icon are given.
  UIResetContentsPopup* SetContentsData(const std::string& desc, const std::string& pointTitle,
                                        const std::string& countText0, const std::string& iconPath0,
                                        const std::string& countText1, const std::string& iconPath1);
  void DeActivePositiveBtn();
  // Releases the default instance, when there is one.
  static void HideDefault();
  void Hide() override;
  bool IsShow() const override;
  void OnClickPositive();

 protected:
  void Awake() override;
  // Gives the price and returned-item icons back.
  void OnDestroy() override;

 private:
  std::function<void()> _positiveAction;
};
