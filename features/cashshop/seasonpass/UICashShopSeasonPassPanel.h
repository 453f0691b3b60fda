#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/seasonpass/SeasonPassModel.h"
#include <tuple>

#include "util/MirelObjectPool.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IAttachChild.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/OptionAttribute.h"
// Complete: the view manager's typed operations register the attached bar.
#include "ui/widgets/topbar/UITopBar.h"

namespace engine {
class Button;
class Image;
class RecyclingListItem;
class RecyclingListView;
struct Vector3;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
class UICashShopSeasonPassConditionBoard;
class UICashShopSeasonPassItem;
class UIScrollViewTab;

// The season pass screen: one tab per season pass page whose season is
// on; for the selected season its title, level, experience and time left,
// the level track with the free and the paid reward of each level, and the
// buttons that buy the pass or levels, open the season missions and take
// every reward that can be taken. Everything shown comes from the cash
// shop manager's product-list answer; the screen never changes season
// state itself, it asks the server and redraws. While the season is about
// to end, has ended or is about to start a board explaining it covers the
// content. A contents view under the top bar, which it names as its own and
// titles; the contents layer's refresh asks for the season again. Main
// thread only.
class UICashShopSeasonPassPanel : public Core::UI::BaseUIView<UICashShopSeasonPassPanel>,
                                  public Core::UI::IAttachChild<UI::Common::TopBar::UITopBar>,
                                  public Core::UI::IRefreshLayerUIContents {
 public:
  using AttachTypes = std::tuple<UI::Common::TopBar::UITopBar>;
  static constexpr const char* kTemplatePath = "GUI/Templates/Purchaser/UICashShopSeasonPassPanel";
  static constexpr const char* kBuilder = "UICashShopSeasonPassPanel";
  static constexpr const char* kId = "battle_pass";
  static constexpr const char* kTitleKey = "seasonpass_UI_name";
  // The level track's cell template.
  static constexpr const char* kLevelCellName = "UICashShopSeasonPassItem";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = kId,
            .Path = kTemplatePath,
            .Layer = Core::UI::Layer::Contents,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static UICashShopSeasonPassPanel* BuildTemplate(engine::SceneObject& root);
  // The open panel (opened if needed) shown on the tab of that page (the
  // first tab for -1 or a page without a tab).
  static UICashShopSeasonPassPanel* Open(int targetPage);
  // The screen on show (the one made last), or null; its popups read it.
  static UICashShopSeasonPassPanel* Instance();

  void Show(int targetPage);
  void OnClickTab(int index, bool isRefresh);
  void SendSeasonPassInfo(int page, bool isRefreshLevelPosition);
  void RefreshInfo(bool isRefreshLevelPosition) { SendSeasonPassInfo(curPage_, isRefreshLevelPosition); }
  void OnRefresh() override { SendSeasonPassInfo(curPage_, false); }
  void Hide();
  const std::string& Id() override;
  // The top bar opened with the panel: it serves the panel's id and shows
  // the season pass title.
  void OnAttached(UI::Common::TopBar::UITopBar* child) override;
  UI::Common::TopBar::UITopBar* TopBar() const { return topBar_.Get(); }

  void OnClickLevelRewardItem(std::int32_t uid, std::int32_t level);
  void OnClickReceiveAll();
  void OnReceiveReward(const KVNF::sc_common_shop_receive_extra_reward_res& res);
  void OnClickMission();
  void OnClickBuyPass();
  void OnClickBuyLevel();

  SeasonPassInfo* CurSeasonPassInfo() { return model_.CurSeasonPassInfo(); }
  const SeasonPassModel& Model() const { return model_; }
  bool IsInit() const { return _isInit; }
  bool IsDataReady() const { return dataReady_; }
  int CurrentPage() const { return curPage_; }
  int CurrentTabIndex() const { return curTabIndex_; }
  int DisplayedLevel() const { return displayLevel_; }
  // The level cells in view, in level order.
  std::vector<UICashShopSeasonPassItem*> Cells() const;
  // The level track: a horizontal recycling list, one cell per level.
  engine::RecyclingListView* LevelList() const { return levelList.Get(); }
  // Binds the cell of the level entry at that place of the track.
  void UpdateSeasonPassItem(int index, engine::RecyclingListItem* cell);
  engine::EventToken RegistRecieveRewardEvent(std::function<void(std::int32_t, std::int32_t)> handler) {
    return EventReceiveReward.Add(std::move(handler));
  }
  void RemoveRecieveRewardEvent(engine::EventToken token) { EventReceiveReward.Remove(token); }

  engine::Ref<UIScrollViewTab> tabStrip;
  engine::Ref<engine::SceneObject> statusBoard, timeOverMark, levelContent, receiveAllDot;
  engine::Ref<UICashShopSeasonPassConditionBoard> conditionBoard;
  engine::Ref<engine::RecyclingListView> levelList;
  // Where the item tooltips of the screen open.
  engine::Ref<engine::Transform> tooltipAnchor;
  engine::Ref<engine::RichTextLabel> titleLabel, levelLabel, expLabel, timeLabel, freeTitle, paidTitle;
  engine::Ref<engine::Button> missionButton, receiveAllButton, buyPassButton, buyLevelButton, closeButton;
  engine::Ref<engine::RichTextLabel> buyPassCaption, buyLevelCaption, receiveAllCaption, missionCaption;
  // The experience gauge of the status board.
  engine::Ref<engine::Image> gaugeFill;
  // The collect effects' idle objects wait under the pool root; the
  // template is one of them.
  engine::Ref<engine::SceneObject> effectPoolRoot, effectTemplate;
  // Seconds a collect effect shows (0.5 to 5).
  float effectDuration = 1.0f;
  static constexpr int kEffectPoolStep = 5;
  // Plays the collect effect over each of those world positions.
  void ShowItemEffect(const std::vector<engine::Vector3>& positions);
  int ShowingEffects() const { return showingEffects_; }

  engine::Event<std::int32_t, std::int32_t> EventReceiveReward;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClose() override;
  void OnDestroy() override;

 private:
  void Init();
  void InitTabs();
  void OnChangeProductInfo();
  // The screen hears the manager's product lists while it is enabled.
  void SubscribeProductList();
  void UnsubscribeProductList();
  void SetSeasonPassBoard();
  void SetBuyButtonState();
  void UpdateSeasonCountdown();
  void FillLevelList(int focus);
  void SetTooltipPosition();
  // The tooltips go back to this screen's anchor once a popup it opened
  // closes.
  std::function<void()> OnPopupClosed();
  // A level can still be bought: below the last level before the bonus ones.
  bool CanBuyLevels() const;
  void RefreshLevelPurchasePopup();
  void ClosePopups();
  void OnReceiveRewardEffect(std::int32_t uid, std::int32_t level);
  void CreateEffectPool();
  void ClearEffectPool();
  engine::SceneObject* MakeEffect();

  SeasonPassModel model_;
  bool _isInit = false;
  bool dataReady_ = false;
  bool refreshLevelPosition_ = false;
  int curTabIndex_ = -1;
  int curPage_ = -1;
  std::int32_t displayLevel_ = 1;
  std::int32_t displayExp_ = 0;
  std::vector<int> claimUids_, claimLevels_;
  // The season's end (Unix seconds); 0 when no countdown runs.
  std::int64_t countdownEnd_ = 0;
  std::int64_t shownRemain_ = -1;
  engine::EventToken productToken_{}, rewardToken_{};
  bool subscribed_ = false;
  engine::Ref<UI::Common::TopBar::UITopBar> topBar_;
  std::unique_ptr<MirelObjectPool<engine::SceneObject*>> effectPool_;
  std::vector<engine::Ref<engine::SceneObject>> effects_;
  int showingEffects_ = 0;
};
