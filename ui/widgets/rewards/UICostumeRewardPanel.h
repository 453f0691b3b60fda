/*
 * Joins a shared step runner to the screens of a costume reward. The entry points hand over the
 * received items, which end up in _invenItemList, and the runner walks an index over that list,
 * asking StepCount and IsHighGrade what to show and calling PrepareAppear, OnAppearLoaded,
 * EnterShow and EnterResult as the steps change. The private overrides therefore share the item
 * list, the show type and the current index with the runner, which owns the step and stage.
 * Exchange data has to arrive before its items, because it is kept until they come and shows
 * nothing alone.
 */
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
#include "ui/widgets/rewards/RewardGridFields.h"
#include "ui/widgets/rewards/RewardResultList.h"
#include "ui/widgets/rewards/RewardStepRunner.h"
#include "ui/widgets/rewards/SourceRewardItem.h"
#include "ui/widgets/rewards/UICostumeRewardItem.h"

namespace engine {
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

// A forward declaration is enough for the shared_ptr member below, since shared_ptr stores its
// deleter when it is created; a unique_ptr would need the full type wherever the panel is
// destroyed.
class GameEmotionData;
class UIActorModelViewPanel;
struct ItemChangeStruct;

// The costumes of a cash-shop box (or of a costume fusion): the box's
// opening directing, then for each costume its appear directing and the
// player's own character wearing it, then a grid of everything received
// with a confirm button. The directings' ends and three buttons drive the
// steps: touch (next costume), skip (the running directing or step) and
// hold-to-skip-all, which passes over every costume below the high grade.
// All input stays blocked from the panel's creation until 1.5 seconds after
// the result opens.
class UICostumeRewardPanel : public Core::UI::BaseUIView<UICostumeRewardPanel>,
                             public IRewardPopupView,
                             public RewardStepRunner,
                             public RewardGridFields {
 public:
  // DropBox makes IsSingleShow true, so the run finishes by hiding the panel after the last
  // costume; CashShop goes on to the grid.
  enum class ShowType { CashShop = 0, DropBox = 1 };
  // The values are cast to and from the runner's own Stage and Step, so the numbers of this enum
  // and the next must stay equal to theirs.
  enum class BackgroundState { CutScene = 0, PickUpShow = 1, Result = 2 };
  enum class StepState { Opening = 0, PickUpAppear = 1, PickUpShow = 2, Result = 3 };

  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UICostumeRewardPanel";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Directing, .OpenMode = Core::UI::OpenMode::Single};
  }
  UICostumeRewardPanel();
  static void BuildTemplate(engine::SceneObject& root);
  static void BuildCell(engine::SceneObject& cell);

  // Columns times rows gives the 30 cells visible at once; with 31 items the frame stays three
  // rows high and scrolling is turned on.
  static constexpr int MAX_COLUMN = 10;
  static constexpr int MAX_ROW = 3;
  // One image for each grade from 1 to 5. Grade g lights index g - 1, so a grade 4 costume uses
  // _rarityImages[3].
  static constexpr int kRarityImages = 5;
  // Seconds between the end of the model's loading and its emotion, so the time spent loading does
  // not count.
  static constexpr float kMotionDelay = 0.25f;

  // Set in the template.
  engine::Ref<engine::RawImage> _rawImageBlurCamera;
  engine::Ref<engine::SceneObject> _costumeRoot;
  std::vector<engine::Ref<engine::SceneObject>> _rarityImages;
  engine::Ref<UIActorModelViewPanel> _actorModelView;
  engine::Ref<engine::SceneObject> _startEffect;
  engine::Ref<engine::RichTextLabel> _labelCostumeTitle;
  engine::Ref<engine::RichTextLabel> _labelCostumeName;
  engine::Ref<engine::Button> _buttonTouch;
  engine::Ref<engine::RichTextLabel> _labelTouch;

  // The entry points, each on the open panel.
  void SetCashShopCostumeRewardData(const std::vector<KVNF::InvenItem>& itemList);
  // Remembers which items were exchanged until the next item list arrives; the steps do not start
  // here.
  void SetCashShopCostumeRewardExchangeData(const std::vector<ItemChangeStruct>& update_item_changes);
  void SetFusionCostumeRewardExchangeData(const std::vector<ItemChangeStruct>& update_item_changes);
  // With isDirectShowResult the costumes are not shown singly and the grid opens at once. Costumes
  // that no fusion gives are left out of the list.
  void SetCostumeFusionRewardData(const std::vector<KVNF::InvenItem>& itemList, bool isDirectShowResult);
  // onCloseEvent also runs, once, when the panel is hidden while the directing is still playing.
  void ShowCostume(int actorKey, const std::string& fxPath, bool useTouchEvent, std::function<void()> onCloseEvent);
  void OnClickOkButton() override;
  void OnClickNextPickUp();

  // Read-outs.
  StepState CurState() const { return static_cast<StepState>(CurStep()); }
  ShowType CurShowType() const { return _showType; }
  BackgroundState CurBackground() const { return static_cast<BackgroundState>(CurStage()); }
  // Equals the item count once the last costume has been passed, so check it against Items()
  // before using it as an index.
  int CurIndex() const { return _curIndex; }
  const DirectingData& PickupDirectingData() const { return _appearDirectingData; }
  const std::vector<Data::RewardItem::RewardItemCopy>& Items() const { return _invenItemList; }
  // Maps a position in Items() to the key of the item it was exchanged from, such as {0, 4105}.
  const std::map<int, int>& ExchangeItems() const { return _exchangeItemDic; }
  // Null when the current costume's type has no emotion row.
  const GameEmotionData* EmotionData() const { return _emotionData.get(); }
  UICommonScrollView<UICostumeRewardItem>* ScrollView() const { return _uiRewardItemScrollView.View(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The steps' hooks.
  Core::UI::BaseUIView<void>& StepView() override { return *this; }
  void InitControl() override;
  void UpdateRewardData(Data::RewardItem::TargetRewardItem& target) override;
  // Reads the list afresh on each call, so changing _invenItemList in the middle of a run changes
  // where the run ends.
  int StepCount() const override { return static_cast<int>(_invenItemList.size()); }
  bool IsHighGrade(int index) const override;
  bool IsSingleShow() const override { return _showType == ShowType::DropBox; }
  void FinishSingleShow() override { Hide(); }
  void PrepareAppear(int index) override;
  void OnAppearLoaded(const std::string& context, engine::SceneObject* model) override;
  void EnterShow() override;
  void EnterResult() override;
  engine::SceneObject* ShowRoot() const override { return _costumeRoot.Get(); }
  void OnResultSettled() override;

  void ShowCashShopCostume(Data::RewardItem::TargetRewardItem& target);
  void ShowFusionCostume(Data::RewardItem::TargetRewardItem& target);
  void TakeItems(const Data::RewardItem::TargetRewardItem& target, bool fusionOnly);
  void SetTitle(const std::string& title);
  void SetBackgroundState(BackgroundState state) { SetStage(static_cast<Stage>(state)); }
  void SetState(StepState step) { SetStep(static_cast<Step>(step)); }
  void SetPickUpCostumeModel(const KVNFCopyClass::InvenItem& item);
  engine::Routine SetActorDoMotion(float delay);
  void ShowResult();
  // Sizes the frame for the rows needed, up to MAX_ROW: 12 items take two rows, 31 would take four
  // and get three.
  void SetScrollViewRect(int count);
  void UpdateRewardItem(int index, UICostumeRewardItem* cell);
  // Each mute needs its unmute: the music returns when the result opens, and also when the panel
  // closes before reaching it.
  void MuteMainMusic(bool mute);

  std::vector<Data::RewardItem::RewardItemCopy> _invenItemList;
  std::map<int, int> _exchangeItemDic;
  UIActorModelViewContext _defaultActorContext;
  RewardResultList<UICostumeRewardItem> _uiRewardItemScrollView;
  ShowType _showType = ShowType::CashShop;
  std::shared_ptr<GameEmotionData> _emotionData;
  bool _isLoadActor = false;
  std::vector<std::string> cameraLayer{"Default", "TransparentFX", "ThumbnailModel"};
  int _directState = 0;
  engine::RoutineHandle _motionRoutine;
};
