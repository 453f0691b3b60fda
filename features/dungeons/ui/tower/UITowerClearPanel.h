#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/dungeons/ui/tower/UITowerRewardGoods.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"

namespace engine {
class Animator;
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Transform;
}  // namespace engine

// The full-screen reward presentation after a tower or ordeal boss is
// cleared. While the reward box grows only the box shows; when it opens the
// box disappears, the package-opening presentation shows the chest of the
// reached grade and then the rewards appear; an ordeal's rewards appear at
// once. Up to 10 rewards stand in a grid, more in a scrolling list; a
// jackpot block (up to 5 in its grid) shows when the reward has one. The
// confirming touch is accepted only after the touch delay. Hiding releases
// the panel and clears the reward data. Main thread only.
class UITowerClearPanel : public KVUI::UITemplateBehaviour<UITowerClearPanel> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/InGame/UITowerClearPanel";
  static constexpr const char* kBuilder = "UITowerClearPanel";
  static constexpr int kTouchDelayValueId = 334;
  static constexpr int kRewardSlots = 10;
  static constexpr int kJackpotSlots = 5;
  static constexpr float kBoxSeconds = 2.0f;
  // The box's disappearing animation.
  // The box animator's state that plays the box away, and its length.
  static constexpr const char* kBoxState = "idle";
  static constexpr float kBoxDisappearSeconds = 1.0f;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  enum class ShowType : int { BossClearTrail = 0, BossClear = 1, OrdealBossClear = 2, None = 3 };

  engine::Ref<engine::Image> backImage0, dungeonRewardBoxIconImage;
  engine::Ref<engine::SceneObject> rootPanel, subTitlePanel, rewardPanel, rewardGroupItems, jackpotObj;
  engine::Ref<engine::SceneObject> jackpotRewardGroupItems, touchMsgRoot, tooltipPosition, dungeonRewardBoxPanel;
  engine::Ref<engine::Animator> dungeonRewardBoxPanelAnimator;
  engine::Ref<engine::SceneObject> rewardPanelItem, jackpotRewardPanelItem;
  engine::Ref<engine::Button> backTouchBtn;
  engine::Ref<engine::RichTextLabel> titleText, subTitleText, jackpotTitleText, touchMsgText;
  engine::Ref<engine::ScrollRect> rewardItemListScrollView, jackpotRewardItemListScrollView;

  UITowerClearPanel();
  ~UITowerClearPanel() override;

  void Show(ShowType showtype, std::function<void()> onClickedOKButtonEvent, std::function<void()> onHideEvent);
  void SetBossClearReward(int prev_reward_grade, int jackpot_value);
  void SetOrdealBossClearReward();
  // What the clear step tells the opening: open the box at once (no box,
  // no presentation), and the grade whose chest the presentation shows.
  void SetOpenRewardBoxAtOnce(bool atOnce) { _isImmediatelyOpenRewardBox = atOnce; }
  void SetUpgradeRewardGrade(int grade) { _upgradeRewardGrade = grade; }
  void Hide();
  void HideAlpha(float time);
  void OnClickedOKButton();
  void SetBackGroundAlpha(float alpha);
  ShowType GetShowType() const { return _showType; }
  static std::string GetJackpotTitleByValue(int value);
  static std::string GetJackpotDescByValue(int value);
  void AddPieceReward(const std::shared_ptr<KVNFCopyClass::InvenItem>& addItem);
  void SetMaxOpenCount(long long count) { _maxOpenCount = count; }
  long long GetCurrentOpenCount() const { return _currentBoxOpenCount; }
  bool IsAllOpen() const { return _currentBoxOpenCount >= _maxOpenCount; }
  void OpenOnce();
  // The loading screen ended: in BossClear the touch is accepted again.
  void OnLoadingScreenEnd();

  bool IsTouchEnabled() const { return _touchEnabled; }
  bool IsScroll() const { return isScroll; }
  int RewardCount() const { return _rewardCount; }
  int JackpotValue() const { return _jackpotValue; }
  const std::vector<engine::Ref<UITowerRewardGoods>>& RewardSlots() const { return _lstRewardItems; }
  const std::vector<engine::Ref<UITowerRewardGoods>>& JackpotSlots() const { return _lstJackpotRewardItems; }
  UITowerRewardGoods* RewardListCell(int index) { return _uiInvenScrollList ? _uiInvenScrollList->Get(index) : nullptr; }
  bool IsJackpotListShown() const;
  bool IsRewardListShown() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class BoxPhase { None, Waiting, Disappearing, Directing };
  using List = UICommonScrollView<UITowerRewardGoods>;

  void ReadRewardTarget(bool append);
  void FillGrid(std::vector<engine::Ref<UITowerRewardGoods>>& slots,
                const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items, int count);
  void FillList(std::unique_ptr<List>& list, engine::ScrollRect* area, engine::SceneObject* cell,
                std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>* items);
  void PlayAnimation();
  void RevealRewardSlots();
  void ShowTouchMessageLater();
  void OpenBox();
  void PlayItemOpenAnimation();
  void StopRoutines();
  engine::Routine SetTooltipPositionAtEndOfFrame();

  ShowType _showType = ShowType::BossClear;
  std::vector<engine::Ref<UITowerRewardGoods>> _lstRewardItems, _lstJackpotRewardItems;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> _lstInvenItems, _lstJackpotInvenItems;
  std::unique_ptr<List> _uiInvenScrollList, _uiInvenJackpotScrollList;
  int _rewardCount = 0;
  int _maxRewards = 0;
  int _bestRarity = 0;
  int _jackpotValue = 0;
  bool isScroll = false;
  float _duration = kBoxSeconds;
  std::function<void()> _onClickedOKButtonEvent, _onHideEvent;
  long long _maxOpenCount = 0, _currentBoxOpenCount = 0;
  bool _isImmediatelyOpenRewardBox = false;
  int _upgradeRewardGrade = 0;
  bool _touchEnabled = false;
  bool _inputBlocked = false;
  bool _destroying = false;
  // The loading screen's finish listener (0: none).
  std::uint64_t _loadingScreenFinishToken = 0;
  BoxPhase _boxPhase = BoxPhase::None;
  float _boxTime = 0.0f;
};
