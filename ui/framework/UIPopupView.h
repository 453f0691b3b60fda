#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/IPopupItemSlot.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UICanvasChecker.h"

// The component that lays out one message-box request: title, message
// texts, input fields, a middle cost area, an item row, up to three action
// buttons, a close button, a backdrop and a countdown line. It never decides
// what to show next: every way of closing runs the close flow through its
// close callback (the popup manager's). The back key on a modal box acts as
// its cancel button (or its close action when it has none) and then closes
// it the same way.
class UIPopupView : public UICanvasChecker {
 public:
  using Ptr = PopupDataContext::Ptr;

  // --- parts of the template (optional ones may be missing) ---
  engine::Ref<engine::HorizontalLayoutGroup> _buttonsHorizontalLayoutGroup;
  engine::Ref<engine::Button> _negativeBtn;
  std::vector<engine::Ref<engine::Image>> _negativeBtnColor;
  engine::Ref<engine::RichTextLabel> _negativeBtnText;
  engine::Ref<engine::Image> _negativeBtnIconImage;
  engine::Ref<engine::HorizontalLayoutGroup> _negativeBtnItemCount;
  engine::Ref<engine::Image> _negativeBtnItemCountIconImg;
  engine::Ref<engine::RichTextLabel> _negativeBtnItemCountText;
  engine::Ref<engine::Button> _nuturalBtn;
  std::vector<engine::Ref<engine::Image>> _nuturalBtnColor;
  engine::Ref<engine::RichTextLabel> _nuturalBtnText;
  engine::Ref<engine::Image> _nuturalBtnIconImage;
  engine::Ref<engine::Button> _positiveBtn;
  std::vector<engine::Ref<engine::Image>> _positiveBtnColor;
  engine::Ref<engine::RichTextLabel> _positiveBtnText;
  engine::Ref<engine::Image> _positiveBtnIconImage;
  engine::Ref<engine::HorizontalLayoutGroup> _positiveBtnItemCount;
  engine::Ref<engine::Image> _positiveBtnItemCountIconImg;
  engine::Ref<engine::RichTextLabel> _positiveBtnItemCountText;
  engine::Ref<engine::Button> _backgroundButton;
  engine::Ref<engine::SceneObject> _poupTypeIcon;
  engine::Ref<engine::Image> _popupTypeIconImg;
  engine::Ref<engine::SceneObject> _titleObj;
  engine::Ref<engine::Image> _titleIconImg;
  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::RichTextLabel> _mainContentsText;
  engine::Ref<engine::RichTextLabel> _subContentsText;
  engine::Ref<engine::InputField> _inputFieldSmall;
  engine::Ref<engine::RichTextLabel> _timeoutText;
  engine::Ref<engine::Toggle> _askToggle;
  engine::Ref<engine::RichTextLabel> acAskText;
  engine::Ref<engine::SceneObject> _itemListObj;
  std::vector<IPopupItemSlot*> _invenItemArray;
  engine::Ref<engine::RichTextInputField> _richTextInputField;
  engine::Ref<engine::RichTextLabel> _richTextInputFieldPlaceHolder;
  engine::Ref<engine::SceneObject> _servantEvolution;
  engine::Ref<engine::RichTextLabel> _leftRankLvl;
  engine::Ref<engine::RichTextLabel> _rightRankLvl;
  engine::Ref<engine::RawImage> _backGroundRawImage;
  engine::Ref<engine::SceneObject> _middlePoint;
  engine::Ref<engine::RichTextLabel> _middlePointTitleText;
  engine::Ref<engine::Image> _middleItemImage;
  engine::Ref<engine::RichTextLabel> _middlePointText;
  engine::Ref<engine::Transform> _attachTemplateParent;
  engine::Ref<engine::RectTransform> _tooltipPositionRect;

  float _mainContentsTextHeightArray[2] = {205.0f, 145.0f};
  float _inventoryPosition[2] = {-7.0f, 45.0f};

  void InitControl();
  void Show(const Ptr& popupDataContext);
  // Hides without the close flow.
  void Hide();
  // The close flow with the request on screen.
  void HideEvent();
  void OnClickedCloseButton();
  bool IsShow() const;
  bool IsPlanHide() const;
  void Reset();
  void RevertParent();
  void StopUpdateAction();
  void HideTimeOutText();
  // The confirm button shakes and turns into the add-on button.
  void PlayShakePositiveBtn();
  engine::RichTextLabel* MainContentsText() const { return _mainContentsText.Get(); }
  void OnValueChangeAskToggle(bool value);
  void SetOnPopupClose(std::function<void(const Ptr&)> onClose) { _onPopupClose = std::move(onClose); }
  const Ptr& Request() const { return _popupDataContext; }
  // The back key's action on a modal box.
  void OnBackKey();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void RunClose();
  void ShowButtons(const PopupDataContext& r);
  void ShowPositive(const PopupDataContext& r);
  void ShowNeutral(const PopupDataContext& r);
  void ShowNegative(const PopupDataContext& r);
  void ShowMiddle(const PopupDataContext& r);
  void ShowItems(const PopupDataContext& r);
  void ShowCountdown(const PopupDataContext& r);
  void TickCountdown();
  void LoadSprite(const std::string& address, std::function<void(engine::Sprite*)> onLoaded);
  static void SwapSprite(engine::Image* image, engine::Sprite* sprite);
  void ParentUnder(engine::Transform* parent, bool last);
  static void SelectColor(std::vector<engine::Ref<engine::Image>>& images, engine::Button* button, int index);

  bool _isTimeoutPopup = false;
  bool _isPlanHide = false;
  double _hideTime = 0.0;
  std::string _timeoutTextStr;
  bool _formattedTimeOutText = false;
  bool _TimeOutAndClose = true;
  bool _TimeOutAndHide = false;
  Ptr _popupDataContext;
  std::function<void(const Ptr&)> _onPopupClose;
  std::function<void()> _onTimeOutAction;
  bool isInitControl = false;
};
