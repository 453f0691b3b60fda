#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/FaceSlot.h"

namespace engine {
class SceneObject;
}

struct ItemChangeStruct;

namespace KVNFCopyClass {
class InvenItem;
}
namespace KVNF {
class CommonDisplay;
class InvenItem;
class RewardSelectInfo;
}  // namespace KVNF

// The common UI widgets and reward panels, as the session and the screens
// use them: the contents top bar, the country-and-language badge and the
// actor model view, the reward panels the quests open.
class WidgetsFace {
 public:
  static constexpr std::string_view kFaceName = "widgets";

  virtual ~WidgetsFace() = default;

  static WidgetsFace& Get() { return FaceSlot<WidgetsFace>::Get(); }

  // UIContentsTopbar.Hide(true, true): closes the content panels of the top bar.
  virtual void HideContentsTopbar() = 0;
  // UIContentsTopbar.RefreshContents on the default bar.
  virtual void RefreshContentsTopbar() = 0;
  // UIContentsTopbar.IsContentsShow.
  virtual bool IsContentsShow() = 0;
  // UICountryLangueageIcon.SetData(Culture) on the badge at `icon` (made
  // there on first use); `hasCulture` false is a missing record.
  virtual void SetCountryLanguageIcon(engine::SceneObject& icon, bool hasCulture, const std::string& continent,
                                      const std::string& language) = 0;
  // UICountryLangueageIcon.SetCurrentDeviceInfo on the badge at `icon`.
  virtual void SetCountryLanguageIconToDevice(engine::SceneObject& icon) = 0;
  // UIActorModelViewPanel.ShowRoot on the model view panel at `panel` (built
  // there when it has none yet): its root shown or hidden.
  virtual void ShowModelViewRoot(engine::SceneObject& panel, bool show) = 0;
  // UICommonSelectRewardPanel.Show(questId, onSelectItemEvent): the choice
  // among the quest's selectable rewards; each change reports whether every
  // group is complete and then the records to send (none before).
  using SelectRewardEvent = std::function<void(bool complete, const std::vector<KVNF::RewardSelectInfo>* records)>;
  virtual void ShowSelectRewardPanel(const std::string& questId, SelectRewardEvent onSelectItemEvent) = 0;
  // UICommonSelectRewardPanel.Hide: the panel goes with its choices.
  virtual void HideSelectRewardPanel() = 0;
  // UICommonRewardPanel.Show(client copies, ...) on the opened (or open)
  // panel: the records in a grid, same items summed when asked.
  virtual void ShowCommonRewardPanel(const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items,
                                     const std::string& title, const std::string& subTitle, bool usePackageOpenFx,
                                     const std::string& fxModelPath, bool useTouchEvent, bool isSumSameReward,
                                     std::function<void()> onClose) = 0;
  // UICommonRewardPanel.ShowPackageOpen on the opened (or open) panel.
  virtual void ShowPackageOpen(const std::vector<KVNF::InvenItem>& items, const std::vector<KVNF::InvenItem>& changes,
                               std::function<void()> onClose) = 0;
  // UICostumeRewardPanel.SetCashShopCostumeRewardData on the opened (or
  // open) panel: the costumes of a cash-shop box; and the exchange
  // information of the same purchase (SetCashShopCostumeRewardExchangeData).
  virtual void SetCashShopCostumeRewardData(const std::vector<KVNF::InvenItem>& items) = 0;
  virtual void SetCashShopCostumeRewardExchangeData(const std::vector<ItemChangeStruct>& changes) = 0;
  // The exchange-reward data source takes the changes and tells its
  // targets (a fusion's exchange results).
  virtual void SetRewardExchangeItems(const std::vector<ItemChangeStruct>& changes) = 0;
  // UICommonDisplay.ShowDisplay(records) on the main scene's common display,
  // in order; nothing before the main scene has started.
  virtual void ShowCommonDisplay(const std::vector<std::shared_ptr<KVNF::CommonDisplay>>& records) = 0;

  // UIContentsTopbar.OnClickBackBtn: the top bar's back button, when the
  // bar exists.
  virtual void PressContentsTopbarBack() = 0;

  // RewardManager: whether a reward window plays (IsPlayingRewardWnd, and
  // leaving that mode), the one callback run when the reward finishes
  // (ExcuteRewardFinishedEvent runs and clears it) and whether a reward
  // popup is still shown.
  virtual bool IsPlayingRewardWnd() = 0;
  virtual void SetPlayingRewardWnd(bool playing) = 0;
  virtual void SetRewardFinishedEvent(std::function<void()> callback) = 0;
  virtual void ExcuteRewardFinishedEvent() = 0;
  virtual bool IsAnyShowRewardPopup() = 0;
  // UICommonRewardPanel is open.
  virtual bool IsCommonRewardPanelOpen() = 0;

  // UIContentsTopbar.IsShow of a panel type (by its type's full name): the
  // panel is shown under the contents top bar.
  virtual bool IsShowContents(const std::string& panelType) = 0;
  // UIContentsTopbar.PushContents of a panel type, with no arguments: the
  // panel opens as the main content (the bar made on first use); a type
  // no subsystem registered opens nothing.
  virtual void PushContents(const std::string& panelType) = 0;
  // UITopBar.TryGetLastOpened and IsView: the most recently opened top-bar
  // view is in view.
  virtual bool IsTopBarViewShown() = 0;
  // UITopBar.TryGetLastOpened, then SetGotoShopActive(active): the go-to-shop
  // button of the most recently opened top-bar view; nothing without one.
  virtual void SetLastTopBarGotoShopActive(bool active) = 0;
};
