#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "services/TutorialsFace.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/widgets/modelview/UIActorModelViewContext.h"
#include "ui/widgets/rewards/IRewardPopupView.h"
#include "ui/widgets/rewards/SourceRewardItem.h"
#include "ui/widgets/rewards/UICostumeRewardItem.h"

namespace engine {
class Animator;
class Button;
class Image;
class LayoutElement;
class RawImage;
class RectTransform;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

namespace KVNF {
class InvenItem;
}

namespace Data::RewardItem {
class TargetRewardItem;
}

class GameEmotionData;
class UIActorModelViewPanel;
class UICommonSkipButton;
struct ItemChangeStruct;

// The costumes of a cash-shop box (or of a costume fusion): the box's
// opening directing, then for each costume its appear directing and the
// player's own character wearing it, then a grid of everything received
// with a confirm button. The directings' ends and three buttons drive the
// steps: touch (next costume), skip (the running directing or step) and
// hold-to-skip-all, which passes over every costume below the high grade.
// All input stays blocked from the panel's creation until 1.5 seconds after
// the result opens.
class UICostumeRewardPanel : public Core::UI::BaseUIView<UICostumeRewardPanel>, public IRewardPopupView {
 public:
  enum class ShowType { CashShop = 0, DropBox = 1 };
  enum class BackgroundState { CutScene = 0, PickUpShow = 1, Result = 2 };
  enum class StepState { Opening = 0, PickUpAppear = 1, PickUpShow = 2, Result = 3 };

  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UICostumeRewardPanel";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Directing, .OpenMode = Core::UI::OpenMode::Single};
  }
  static void BuildTemplate(engine::SceneObject& root);
  static void BuildCell(engine::SceneObject& cell);

  static constexpr int MAX_COLUMN = 10;
  static constexpr int MAX_ROW = 3;
  static constexpr int kRarityImages = 5;
  static constexpr float kMotionDelay = 0.25f;
  static constexpr float kResultUnblockDelay = 1.5f;

  // Set in the template.
  engine::Ref<engine::Image> _imageBackground;
  engine::Ref<engine::RawImage> _rawImageBlurCamera;
  engine::Ref<engine::SceneObject> _sceneObjectRoot;
  engine::Ref<engine::SceneObject> _directingRoot;
  engine::Ref<engine::SceneObject> _costumeRoot;
  std::vector<engine::Ref<engine::SceneObject>> _rarityImages;
  engine::Ref<UIActorModelViewPanel> _actorModelView;
  engine::Ref<engine::SceneObject> _startEffect;
  engine::Ref<engine::RichTextLabel> _labelCostumeTitle;
  engine::Ref<engine::RichTextLabel> _labelCostumeName;
  engine::Ref<engine::Button> _buttonTouch;
  engine::Ref<engine::RichTextLabel> _labelTouch;
  engine::Ref<engine::Animator> _resultRootAnimator;
  engine::Ref<engine::Button> _buttonOk;
  engine::Ref<engine::RichTextLabel> _labelTitle;
  engine::Ref<engine::SceneObject> _sceneObjectSubTitle;
  engine::Ref<engine::RichTextLabel> _labelSubTitle;
  engine::Ref<engine::RectTransform> _scrollViewFrame;
  engine::Ref<engine::LayoutElement> _layoutElement;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _rewardCellTemplate;
  engine::Ref<engine::Transform> _tooltipAnchor;
  engine::Ref<engine::Image> _imageScreenCover;
  engine::Ref<UICommonSkipButton> _skipButton;

  // The entry points, each on the open panel.
  void SetCashShopCostumeRewardData(const std::vector<KVNF::InvenItem>& itemList);
  void SetCashShopCostumeRewardExchangeData(const std::vector<ItemChangeStruct>& update_item_changes);
  void SetFusionCostumeRewardExchangeData(const std::vector<ItemChangeStruct>& update_item_changes);
  void SetCostumeFusionRewardData(const std::vector<KVNF::InvenItem>& itemList, bool isDirectShowResult);
  void ShowCostume(int actorKey, const std::string& fxPath, bool useTouchEvent, std::function<void()> onCloseEvent);
  void OnClickOkButton();
  void OnClickNextPickUp();
  void OnClickSkip();
  void OnClickAllSkip();
  void Hide();

  // Read-outs.
  StepState CurState() const { return _curState; }
  ShowType CurShowType() const { return _showType; }
  BackgroundState CurBackground() const { return _background; }
  int CurIndex() const { return _curIndex; }
  bool IsAllSkip() const { return _isAllSkip; }
  int HighGrade() const { return _HighGrade; }
  int DirectingHandle() const { return _directingUI; }
  const DirectingData& PickupDirectingData() const { return _pickupDirectingData; }
  const std::vector<Data::RewardItem::RewardItemCopy>& Items() const { return _invenItemList; }
  const std::map<int, int>& ExchangeItems() const { return _exchangeItemDic; }
  const GameEmotionData* EmotionData() const { return _emotionData.get(); }
  UICommonScrollView<UICostumeRewardItem>* ScrollView() const { return _uiRewardItemScrollView.get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitControl();
  void InitButtons();
  engine::Routine StartRoutineBody();
  void UpdateRewardData(Data::RewardItem::TargetRewardItem& target);
  void ShowCashShopCostume(Data::RewardItem::TargetRewardItem& target);
  void ShowFusionCostume(Data::RewardItem::TargetRewardItem& target);
  void PrepareDirectings(const Data::RewardItem::TargetRewardItem& target, const std::string& openingContext);
  DirectingData MakeDirecting(const std::string& path, bool useTouch, int rarity, const std::string& context,
                              bool showSkipText);
  void TakeItems(const Data::RewardItem::TargetRewardItem& target, bool fusionOnly);
  void SetTitle(const std::string& title);
  void SetCameraLayers();
  void RevertCameraLayers();
  void SetBackgroundState(BackgroundState state);
  void SetState(StepState step);
  void EnterPickUpAppear();
  void EnterPickUpShow();
  void OpenDirecting(const DirectingData& data);
  void OnAnimationEnd(const std::string& context);
  void OnPickUpAppearLoaded(const std::string& context, engine::SceneObject* model);
  void SetPickUpCostumeModel(const KVNFCopyClass::InvenItem& item);
  engine::Routine SetActorDoMotion(float delay);
  void ShowResult();
  engine::Routine ResultUnblock();
  void SetScrollViewRect(int count);
  void UpdateRewardItem(int index, UICostumeRewardItem* cell);
  bool IsHighGrade(int index) const;
  void StopConfirmDelay();
  // Hides the running directing without letting its end drive the steps.
  void DropDirecting();
  void SetScreenCover(bool shown);
  void SetSkipButtonShown(bool shown);
  void MuteMainMusic(bool mute);

  bool _isInit = false;
  bool _buttonsBound = false;
  std::function<void()> _OnCloseEvent;
  std::vector<Data::RewardItem::RewardItemCopy> _invenItemList;
  std::map<int, int> _exchangeItemDic;
  UIActorModelViewContext _defaultActorContext;
  std::unique_ptr<UICommonScrollView<UICostumeRewardItem>> _uiRewardItemScrollView;
  int _directingUI = 0;
  // Counts directings opened and dropped, so that only the current one's
  // end drives the steps.
  int _directingSerial = 0;
  std::string _directingContext;
  DirectingData _openingDirectData;
  DirectingData _pickupDirectingData;
  ShowType _showType = ShowType::CashShop;
  StepState _curState = StepState::Opening;
  BackgroundState _background = BackgroundState::CutScene;
  std::shared_ptr<GameEmotionData> _emotionData;
  bool _isLoadActor = false;
  std::vector<std::string> cameraLayer{"Default", "TransparentFX", "ThumbnailModel"};
  bool _cameraLayerSet = false;
  bool _isDestroy = false;
  bool _isAllSkip = false;
  int _HighGrade = 5;
  int _directState = 0;
  std::string _buttonHash;
  int _curIndex = 0;
  bool _subscribed = false;
  engine::RoutineHandle _motionRoutine;
  engine::RoutineHandle _resultRoutine;
};
