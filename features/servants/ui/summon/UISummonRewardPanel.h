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
#include "ui/widgets/rewards/SourceRewardItem.h"

namespace engine {
class Animator;
class Button;
class Image;
class LayoutElement;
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

class GameActorData;
class UIActorModelViewPanel;
class UICommonSkipButton;
class UIServantStoneInvenItem;
class UISummonRewardItem;
struct ItemChangeStruct;

// The window that presents summoned servants: the summon box's opening
// directing, then for each servant its appear directing and a 3D show of it
// with its name, element and rarity stars, then the list of everything
// received, where servants that came as soul stones turn into their stones.
// The summon stone NPC plays one servant's appear and show alone, after
// which the window closes. Rewards and directing paths arrive through the
// reward-item data source; the window follows the target's updates while it
// is shown. All input stays blocked from its creation until 1.5 seconds
// after the result shows, or until it hides.
class UISummonRewardPanel : public Core::UI::BaseUIView<UISummonRewardPanel> {
 public:
  enum class SummonDirectionType { All = 0, OnlySummon = 1 };
  enum class StepState { Opening = 0, SummonAppear = 1, SummonShow = 2, Result = 3 };
  enum class BackgroundState { CutScene = 0, Summon = 1, Result = 2 };

  static constexpr const char* kBuilder = "UISummonRewardPanel";
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UISummonRewardPanel";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath,
            .Layer = Core::UI::Layer::Directing,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  static constexpr const char* kSummonEffectPath = "Events/summon_gacha/SummonEffect";
  static constexpr const char* kOpeningEffectPath = "Events/summon_gacha/summon_gacha";
  // The servant whose first summon at the NPC is reported to attribution.
  static constexpr int kAttributionServant = 612704000;
  static constexpr int kRarityStars = 6;
  static constexpr float kEmotionDelay = 0.5f;
  static constexpr float kResultUnblockDelay = 1.5f;
  static constexpr float kSwitchDelay = 1.0f;

  int MAX_COLUMN = 10;
  int MAX_ROW = 3;

  // Set in the template.
  engine::Ref<engine::Image> _imageBackground;
  engine::Ref<engine::SceneObject> _sceneObjectRoot;
  engine::Ref<engine::SceneObject> _directingRoot;
  engine::Ref<engine::SceneObject> _summonRoot;
  std::vector<engine::Ref<engine::SceneObject>> _imageRare;
  engine::Ref<UIActorModelViewPanel> _actorModelView;
  engine::Ref<engine::RichTextLabel> _labelServantTitle;
  engine::Ref<engine::Image> _imageElement;
  engine::Ref<engine::RichTextLabel> _labelServantName;
  engine::Ref<engine::Button> _buttonMonster;
  engine::Ref<UIServantStoneInvenItem> _servantStoneItem;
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

  // The entry points, each on the open window.
  void SetCashShopSummonRewardData(const std::vector<KVNF::InvenItem>& itemList);
  void SetSummonFusionRewardData(const std::vector<KVNF::InvenItem>& itemList, bool isDirectShowResult);
  void SetFusionSummonRewardExchangeData(const std::vector<ItemChangeStruct>& changes);
  void SetCashShopSummonRewardExchangeData(const std::vector<ItemChangeStruct>& changes);
  void SetFusionSummonExchangeItemInfo(const Data::RewardItem::TargetRewardItem& target);
  void ShowSummon(int actorKey, const std::string& directingPath, bool useTouch, std::function<void()> onClose);
  void UpdateRewardData(Data::RewardItem::TargetRewardItem& target);

  void OnClickOkButton();
  void OnClickNextSummon();
  void OnClickSkip();
  void OnClickAllSkip();
  void OnClickServantItem(int actorKey);
  void SetTitle(const std::string& title);
  void SetSubTitle(const std::string& subTitle);
  void Hide();

  // Read-outs.
  StepState CurState() const { return _curState; }
  SummonDirectionType DirectionType() const { return _directingType; }
  BackgroundState CurBackground() const { return _background; }
  int CurSummonIndex() const { return _curSummonIndex; }
  bool IsAllSkip() const { return _isAllSkip; }
  int HighGrade() const { return _HighGrade; }
  int DirectingHandle() const { return _directingUI; }
  const DirectingData& SummonDirectingData() const { return _summonDirectingData; }
  const std::vector<Data::RewardItem::RewardItemCopy>& Items() const { return _invenItemList; }
  const std::vector<int>& SummonActorKeys() const { return _summonActorKeyList; }
  const std::map<int, int>& ExchangeItems() const { return _exchangeItemDic; }
  // The servant of the show; 0 when the show holds none.
  int ShownActorKey() const { return _shownActorKey; }
  UICommonScrollView<UISummonRewardItem>* ScrollView() const { return _uiRewardItemScrollView.get(); }
  bool IsHighGrade(int index) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine FirstFrame();
  void InitControl();
  void WireButtons();
  DirectingData MakeDirecting(const std::string& path, bool useTouch, int rarity, const std::string& context,
                              bool showSkipText) const;
  void PresentCashShop(const Data::RewardItem::TargetRewardItem& target);
  void PresentFusion(const Data::RewardItem::TargetRewardItem& target);
  void PrepareDirectings(const Data::RewardItem::TargetRewardItem& target);
  void TakeRewards(const Data::RewardItem::TargetRewardItem& target, bool servantsOnly);
  void SetCameraLayers();
  void RevertCameraLayers();
  void SetBackgroundState(BackgroundState state);
  void SetState(StepState step);
  void EnterSummonAppear();
  void EnterSummonShow();
  void Advance();
  void OpenDirecting(const DirectingData& data);
  void OnAnimationEnd(const std::string& context);
  void OnSummonAppearLoaded(const std::string& context, engine::SceneObject* loaded);
  void PrepareShow(const GameActorData* row, const Data::RewardItem::RewardItemCopy& reward);
  void ClearShow();
  engine::Routine PlayEmotion();
  void ShowResult();
  engine::Routine AllowSwitches();
  void LayOutResult(int count);
  void BindResultCell(int index, UISummonRewardItem* cell);
  // The row is held by the caller: a row read from the tables lives only as
  // long as someone holds it.
  std::shared_ptr<GameActorData> ActorRowAt(int index) const;
  void StopOkTimer();
  void DropDirecting();
  void SetScreenCover(bool shown);
  void SetSkipButtonShown(bool shown);

  bool _isInit = false;
  bool _buttonsWired = false;
  std::function<void()> _OnCloseEvent;
  std::vector<Data::RewardItem::RewardItemCopy> _invenItemList;
  std::vector<int> _summonActorKeyList;
  std::map<int, int> _exchangeItemDic;
  std::vector<int> _exchangeShowItemList;
  bool _useExchageAnimation = false;
  std::unique_ptr<UICommonScrollView<UISummonRewardItem>> _uiRewardItemScrollView;
  int _directingUI = 0;
  // Counts the directings opened and dropped, so that only the current
  // one's callbacks move the steps.
  int _directingSerial = 0;
  std::string _directingContext;
  DirectingData _openingDirectData;
  DirectingData _summonDirectingData;
  SummonDirectionType _directingType = SummonDirectionType::All;
  StepState _curState = StepState::Opening;
  BackgroundState _background = BackgroundState::CutScene;
  std::vector<std::string> cameraLayer{"Default", "TransparentFX"};
  bool _cameraLayerSet = false;
  bool _isDestroy = false;
  bool _isAllSkip = false;
  int _HighGrade = 5;
  bool _isUseHighGradeSkip = false;
  int _directState = 0;
  std::string _buttonHash;
  int _curSummonIndex = 0;
  int _shownActorKey = 0;
  bool _subscribed = false;
  engine::RoutineHandle _emotionRoutine;
  engine::RoutineHandle _resultRoutine;
};
