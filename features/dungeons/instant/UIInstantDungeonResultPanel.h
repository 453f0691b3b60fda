#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameInstantTableData.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/dungeons/ui/detail/UIInstantDungeonMissionItem.h"
#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/widgets/rewards/IRewardPopupView.h"
#include "ui/widgets/rewards/RewardGridFields.h"
#include "ui/widgets/rewards/RewardResultList.h"
#include "ui/widgets/rewards/SourceRewardItem.h"

namespace engine {
class Animator;
class Button;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Slider;
class Transform;
}  // namespace engine

namespace Data::RewardItem {
class TargetRewardItem;
}

class UIRewardItemCell;

// The full-screen result of an instant dungeon: a solo or party run (the
// clear time, the rewards, the challenges newly cleared in the run marked
// one after another, and a three-step mission point track filling from the
// points held before the run to those after it), a daily run (the rewards
// only, after their package-opening presentation), or the rewards of one
// mission point step taken in the dungeon window. The rewards go through
// the shared reward data: the panel fills the reward source, pushes it when
// shown, and draws the reward grid's icons when the reward target reports
// the update. A run's result counts down to the moment the server takes the
// player out and then asks to leave the dungeon itself; the OK button
// closes the panel once the touch delay has passed. Closing runs the close
// callback once. Each opening makes a new panel. Main thread only.
class UIInstantDungeonResultPanel : public Core::UI::BaseUIView<UIInstantDungeonResultPanel>,
                                    public IRewardPopupView,
                                    public RewardGridFields {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/InstantDungeon/UIInstantDungeonResultPanel";
  static constexpr const char* kBuilder = "UIInstantDungeonResultPanel";
  static constexpr int kTouchDelayValueId = 334;
  static constexpr float kRewardCellSize = 100.0f;
  // Challenge lines the list shows at once.
  static constexpr int kChallengeRows = 5;
  static constexpr int kBoxImages = 3;
  static constexpr float kChallengeAutoScrollSec = 0.1f;
  static constexpr float kChallengeWaitComplete = 0.6f;
  static constexpr float kAppearSeconds = 1.0f;
  static constexpr float kStepFillSeconds = 0.75f;
  static constexpr float kStepWaitSeconds = 0.825f;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIInstantDungeonResultPanel", .Path = kTemplatePath, .Layer = Core::UI::Layer::Contents};
  }
  static void BuildTemplate(engine::SceneObject& root);

  enum class ShowType : int { None = 0, Normal = 1, Day = 2, MissionClearReward = 3 };

  struct NewClearChallengeData {
    std::string challengeName;
    bool isComplete = false;
    void SetComplete() { isComplete = true; }
  };

  // The mission point track: three equal steps of the maximum.
  struct ProgressData {
    int startPoint = 0, curPoint = 0, gainPoint = 0, maxPoint = 0, startStep = 0, targetStep = 0;
    float startAmount = 0;
    std::vector<float> ProgressTargetAmountList;
    void SetPoint(int cur, int gain, int max);
    void SetStep(int start, int target, float amount);
    float GetFillAmount() const;
    void Add(float value) { ProgressTargetAmountList.push_back(value); }
  };

  // ---- template elements ----
  engine::Ref<engine::Animator> _panelAnimator;
  engine::Ref<engine::SceneObject> _panelRoot, _okTitleGroup, _clearTimeGroup, _statusGroup, _rewardBoxEffect;
  engine::Ref<engine::Button> _okButton;
  engine::Ref<engine::RichTextLabel> _okText, _titleText, _subTitleText, _clearTimeText, _remainTimeText;
  engine::Ref<engine::RichTextLabel> _progressTitle, _progressValue;
  engine::Ref<engine::Slider> _progressFill;
  std::vector<engine::Ref<engine::SceneObject>> _rewardBoxImages;
  engine::Ref<engine::Transform> _tooltipAnchor;
  engine::Ref<engine::ScrollRect> _challengeScroll;
  engine::Ref<engine::SceneObject> _challengeItem;

  // Reward cells per grid row, and grid rows shown before it scrolls (a
  // run's result shows one).
  int MAX_COLUMN = 5;
  int MAX_ROW = 2;

  UIInstantDungeonResultPanel();
  ~UIInstantDungeonResultPanel() override;

  // A run's result.
  void SetData(const GameInstantTableData::Ptr& tableData, const KVNF::PCControlInstanceDungeon_Result* dungeonResult);
  // The rewards of a mission point step.
  void SetData(const std::vector<KVNF::InvenItem>& rewardList);
  void Show(std::function<void()> closeEvent);
  void Hide();
  void OnClickedOKButton();
  // The reward target's update: the grid, then the presentation of the
  // result's kind.
  void UpdateRewardItemResult(Data::RewardItem::TargetRewardItem& targetData);
  // The package-opening model of a daily dungeon's result: the chest of the
  // daily row of the player's tower reward grade; empty (the reward data's
  // default package) without one.
  static std::string DailyPackagePath(int dungeonId);

  static std::string GetInstantDungeonChallengeStr(int challengeFactor, const std::string& challengeStr, int value0,
                                                   int value1);
  bool IsChangeRewardBoxImage(float targetAmount, int index) const;

  ShowType CurShowType() const { return _curShowType; }
  const std::vector<Data::RewardItem::RewardItemCopy>& RewardItems() const { return _invenItemDataList; }
  UICommonScrollView<UIRewardItemCell>* RewardList() const { return _rewardList.View(); }
  // The daily result's package-opening presentation while it runs, else 0.
  int DirectingHandle() const { return _directingHandle; }
  const std::vector<NewClearChallengeData>& NewClearChallenges() const { return _newClearChallengeList; }
  const ProgressData& Progress() const { return progressData; }
  // The challenge list, once a run's result has played.
  UICommonScrollView<UIInstantDungeonMissionItem>* ChallengeList() const { return _challengeList.get(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitControl();
  engine::Routine SetTooltipPositionAtEndOfFrame();
  void SetProgressData(int curPoint, int gainPoint, int maxPoint);
  void SetFill(float amount);
  void SetScrollViewRect();
  void UpdateRewardCell(int index, UIRewardItemCell* cell);
  void ShowNormalDungeonResult();
  void ShowMissionClearRewardResult();
  void ShowDayDungeonResult(int rarity, const std::string& modelPath, bool useTouchOpen);
  void FinishedPackageOpen();
  void EndPackageOpen();
  void ShowPanelRoot(float y, bool okTitle);
  void PlayAnimation();
  engine::Routine PlayAppear();
  void ShowChallenges();
  void OnUpdateChanllengeItemList(int index, UIInstantDungeonMissionItem* missionItem);
  engine::Routine MissionClearInOrder();
  void MarkComplete(int index);
  void UnlockOk();
  void PlayHideRemainTime(float remainTime);
  void OnRemainTimeFinished();
  void StopTimers();
  void UpdateProgressBar(float dt);
  void ShowBoxImage(int index);

  ShowType _curShowType = ShowType::None;
  int _dungeonID = 0;
  std::vector<Data::RewardItem::RewardItemCopy> _invenItemDataList;
  RewardResultList<UIRewardItemCell> _rewardList;
  int _directingHandle = 0;
  // Counts the presentations: only the one still awaited shows the result.
  int _directingSerial = 0;
  bool _subscribed = false;
  std::vector<NewClearChallengeData> _newClearChallengeList;
  ProgressData progressData;
  std::function<void()> _OnCloseEvent;
  std::string remainTimeFormatStr;
  std::string TIMER_GUID;
  std::string _okUnlockTimerGuid;
  bool _isInit = false;
  bool _hidden = false;
  std::unique_ptr<UICommonScrollView<UIInstantDungeonMissionItem>> _challengeList;
  engine::RoutineHandle _appearRoutine, _challengeRoutine;
  // The track's clock: the step playing and the time into it.
  int _progressStep = 0;
  float _progressTime = 0;
  bool _playingProgress = false;
};
