#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIPopupButtonType.h"
#include "ui/widgets/rewards/IRewardPopupView.h"
#include "ui/widgets/rewards/RewardGridFields.h"
#include "ui/widgets/rewards/RewardResultList.h"
#include "ui/widgets/rewards/SourceRewardItem.h"
#include "ui/widgets/rewards/UIRewardItemCell.h"

namespace engine {
class Animator;
class Button;
class LayoutElement;
class RawImage;
class RectTransform;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::Common::PopupWindow {
class ContextPopupButton;
}

namespace Data::RewardItem {
class TargetRewardItem;
}

// The general reward window: a title, an optional subtitle, a grid of
// reward cells, optional extra buttons and a bottom text, and a confirm
// button. Its shows fill and push the reward source; it draws what the
// reward target delivers, after a package-opening directing for the kinds
// that ask for one. Input stays blocked from the push until the confirm
// delay after the reveal.
class UICommonRewardPanel : public Core::UI::BaseUIView<UICommonRewardPanel>,
                            public IRewardPopupView,
                            public RewardGridFields {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UICommonRewardPanel";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Popup};
  }
  // The template: the children the panel looks up, wired.
  static void BuildTemplate(engine::SceneObject& root);
  // The reward cell: a frame with the reward cell object and its icon.
  static void BuildCell(engine::SceneObject& cell);
  // An empty text or "null" in any case: no title or subtitle was given.
  static bool IsNoText(const std::string& text);

  static constexpr int MAX_COLUMN = 5;
  static constexpr int MAX_ROW = 2;

  // Set in the template.
  engine::Ref<engine::RawImage> _rawImageBackground;
  engine::Ref<engine::SceneObject> _modelRoot;
  engine::Ref<engine::Animator> _panelRootAnimator;
  engine::Ref<engine::Button> _buttonOk;
  engine::Ref<engine::SceneObject> _sceneObjectBottomText;
  engine::Ref<engine::RichTextLabel> _labelBottomText;
  engine::Ref<engine::RectTransform> _buttonGroup;
  engine::Ref<engine::Transform> _tooltipAnchor;

  // From client copies; `isSumSameReward` merges same items before drawing.
  void Show(const std::vector<Data::RewardItem::RewardItemCopy>& itemList, const std::string& title,
            const std::string& subTitle, bool usePackageOpenFx, const std::string& fxModelPath, bool useTouchEvent,
            bool isSumSameReward, std::function<void()> onCloseEvent);
  // From server records (same items combined by the source).
  void Show(const std::vector<KVNF::InvenItem>& itemList, const std::string& title, const std::string& subTitle,
            bool usePackageOpenFx, const std::string& fxModelPath, bool useTouchEvent,
            std::function<void()> onCloseEvent);
  // The answer to a package-open request: item i's change is change i's
  // count (an item without a change keeps its own).
  void ShowPackageOpen(std::vector<KVNF::InvenItem> itemList, const std::vector<KVNF::InvenItem>& itemChangeList,
                       std::function<void()> onCloseEvent);
  std::shared_ptr<UI::Common::PopupWindow::ContextPopupButton> AddButton(UI::Common::PopupWindow::UIPopupButtonType type);
  void ButtonsSettingComplete();
  UICommonRewardPanel* SetBottomText(const std::string& text);
  UICommonRewardPanel* SetCloseButtonActive(bool isActive);
  void Hide();
  void OnClickOkButton();

  // Read-outs.
  float TouchDelayTime() const { return TOUCH_DELAY_TIME; }
  const std::vector<Data::RewardItem::RewardItemCopy>& Items() const { return _invenItemList; }
  UICommonScrollView<UIRewardItemCell>* ScrollView() const { return _uiRewardItemScrollView.View(); }
  int DirectingHandle() const { return _directingUI; }
  bool IsRevealed() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitControl();
  engine::Routine StartRoutineBody();
  void SetTitle(const std::string& title, const std::string& subTitle);
  void UpdateRewardItemResult(Data::RewardItem::TargetRewardItem& target);
  void OnFinishedOpenAnimation();
  void SetData(const std::vector<Data::RewardItem::RewardItemCopy>& list);
  void AddReward(const Data::RewardItem::RewardItemCopy& item);
  void SetScrollViewRect(int count);
  void UpdateRewardItem(int index, UIRewardItemCell* cell);
  void StopConfirmDelay();
  void HideDirecting();

  bool _isInit = false;
  std::function<void()> _OnCloseEvent;
  Data::RewardItem::TargetRewardItem* _targetData = nullptr;
  std::vector<Data::RewardItem::RewardItemCopy> _invenItemList;
  RewardResultList<UIRewardItemCell> _uiRewardItemScrollView;
  int _directingUI = 0;
  // Counts directings opened and ended, so that only the current one reveals.
  int _directingSerial = 0;
  bool _isSumSameReward = false;
  float TOUCH_DELAY_TIME = 0.0f;
  std::vector<std::shared_ptr<UI::Common::PopupWindow::ContextPopupButton>> _buttons;
  std::string _buttonHash;
  bool _subscribed = false;
};
