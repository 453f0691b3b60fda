/*
 * Declares the class that stands behind WidgetsFace, so that other subsystems can open and query
 * the widgets through virtual calls without including the widgets' own headers. Its only state is
 * the subscription to the main scene; everything else lives in the widgets themselves.
 */
#pragma once

#include "services/SceneLifecycle.h"
#include "services/WidgetsFace.h"

// The common widgets behind their face: the contents top bar's statics and
// the country-and-language badge. Registers the widgets' template builders
// when made; when the main scene starts it makes the reward manager and the
// main scene's common display, which shows the server's display orders.
class MirelWidgets final : public WidgetsFace {
 public:
  // Builder names of the widgets' templates.
  static constexpr const char* kTopbarBuilder = "UIContentsTopbar";
  // RegisterTemplates passes these names to ViewTemplates::Register, so a change here changes the
  // name under which the builder is known.
  static constexpr const char* kRewardPanelBuilder = "UICommonRewardPanel";
  static constexpr const char* kCostumeRewardPanelBuilder = "UICostumeRewardPanel";
  static constexpr const char* kSelectRewardPanelBuilder = "UICommonSelectRewardPanel";
  static constexpr const char* kRewardDirectionBuilder = "UICommonRewardDirection";
  // Names the builder of UI::Common::TopBar::UITopBar, a different class from the contents top bar
  // above.
  static constexpr const char* kViewTopBarBuilder = "UITopBar";
  static constexpr const char* kModelViewBuilder = "UIActorModelViewPanel";
  static constexpr const char* kThrobberBuilder = "UIThrobber";

  // Make it before the main scene starts: the reward manager and the common display are made in
  // that start's callback.
  MirelWidgets();

  // The builders of the widgets' templates (idempotent).
  static void RegisterTemplates();

  void HideContentsTopbar() override;
  void RefreshContentsTopbar() override;
  bool IsContentsShow() override;
  void PressContentsTopbarBack() override;
  // False as long as no reward manager has been made.
  bool IsPlayingRewardWnd() override;
  void SetPlayingRewardWnd(bool playing) override;
  void SetRewardFinishedEvent(std::function<void()> callback) override;
  void ExcuteRewardFinishedEvent() override;
  bool IsAnyShowRewardPopup() override;
  bool IsCommonRewardPanelOpen() override;
  void SetCountryLanguageIcon(engine::SceneObject& icon, bool hasCulture, const std::string& continent,
                              const std::string& language) override;
  void SetCountryLanguageIconToDevice(engine::SceneObject& icon) override;
  void ShowModelViewRoot(engine::SceneObject& panel, bool show) override;
  void ShowSelectRewardPanel(const std::string& questId, SelectRewardEvent onSelectItemEvent) override;
  void HideSelectRewardPanel() override;
  void ShowCommonRewardPanel(const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items,
                             const std::string& title, const std::string& subTitle, bool usePackageOpenFx,
                             const std::string& fxModelPath, bool useTouchEvent, bool isSumSameReward,
                             std::function<void()> onClose) override;
  void ShowPackageOpen(const std::vector<KVNF::InvenItem>& items, const std::vector<KVNF::InvenItem>& changes,
                       std::function<void()> onClose) override;
  void ShowCommonDisplay(const std::vector<std::shared_ptr<KVNF::CommonDisplay>>& records) override;
  void SetCashShopCostumeRewardData(const std::vector<KVNF::InvenItem>& items) override;
  void SetCashShopCostumeRewardExchangeData(const std::vector<ItemChangeStruct>& changes) override;
  // Updates the shared exchange source only; showing a panel is a separate call.
  void SetRewardExchangeItems(const std::vector<ItemChangeStruct>& changes) override;

  bool IsShowContents(const std::string& panelType) override;
  void PushContents(const std::string& panelType) override;
  // Asks about the last opened UITopBar, whereas IsContentsShow asks about the contents top bar.
  bool IsTopBarViewShown() override;
  void SetLastTopBarGotoShopActive(bool active) override;

 private:
  // Kept as a member so that the subscription lasts as long as this object.
  SceneLifecycle::Subscription mainScene_;
};
