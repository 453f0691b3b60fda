#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ElementProductionEdgeClose.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/hud/menu/ContentsButtonType.h"

class UITopButtonTemplate;

namespace engine {
class Button;
class ContentSizeFitter;
class GridLayoutGroup;
class Text;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementCollisionImageColorChange;
}

namespace Data::Notice {
class TargetNoticeInfo;
}

namespace UI::HUD::Menu {

// The row of buttons at the edge of the play screen: the action center,
// web events, season pass, cash shop, inventory, alert tutorial and the
// sub menu (which opens the quick menu), the exits of PvP maps, instant
// dungeons and alliance maps, and the time-limited package button. Red dots
// follow the notice tree, locks the content unlock checker.
class UIHUDMenu : public Core::UI::BaseUIView<UIHUDMenu> {
 public:
  using PlayType = Core::UI::View::Element::PlayType;
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/Menu/UIHUDMenu";
  static constexpr const char* kBuilder = "UIHUDMenu";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDMenu", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  static constexpr int kOfflineRewardPushId = 1000;
  static constexpr int kOfflineRewardContents = 145;  // ContentsType.offline_reward
  static constexpr int kLockMessageLayer = 100;
  static constexpr float kLockMessageSeconds = 3.0f;

  UIHUDMenu();

  UITopButtonTemplate* GetTopButton(ContentsButtonType type) const;
  UIHUDMenu* PlayAnimation(PlayType playType);
  void CloseAllHelpMessage();
  void SetContentsNotice(ContentsButtonType contentsType, bool bShow);
  void SetContentsMessage(ContentsButtonType contentsType, bool bShow, const std::string& msg);
  virtual void NoticeUpdate(const Data::Notice::TargetNoticeInfo* dataSource);
  virtual void UpdateContentsOpenState();
  bool IsReservePushNotificationOfflineReward() const;
  void SetPushNotificationOfflineReward();
  void CancelPushNotificationOfflineReward();
  void OnClickContentLockConditionButton(const std::string& desc);
  // The skill HUD's auto-battle button again from the control actor's AI
  // mode (when the skill HUD is open).
  void RefreshButton();
  void OnSettingButtonClicked();
  void ShowRightMenuBtnHighLight(bool value);
  void SetIntegratedAlarm(int count);
  void ChangeProllogueUI(bool value);
  void RefreshOfflinePackage();
  void UpdateSubLayer();
  void SetInstantMazeMode(bool isModeActive);
  // A content panel is on the contents top bar, or an escapable view is open.
  bool isOpenedUI() const;
  // The sub-menu button is given back (the quick menu closed).
  void RestoreSubMenuButton();

  // Click handlers.
  void OnAlaramButtonClicked();
  void OnEventButtonClicked();
  void OnShopSeasonPassClicked();
  void OnInAppPurchasingClicked();
  void OnInventoryButtonClicked();
  void OnAlertTutorial();
  void OnQuestButtonClicked();
  void OnDailyQuestButtonClicked();
  void OnPostboxButtonClicked();
  void OnSurprisePackageClicked();
  void OnPvpExitClicked();
  void OnDungeonExitClicked();
  void OnAllianceExitClicked();

  std::vector<ContentsButtonType> _topBtnList;
  std::vector<UITopButtonTemplate*> _topButtons;
  std::vector<bool> _contentConditionState;
  int _surprisePackageMinDurationIndex = 0;
  std::string _surprisePackageTimerHash;

  engine::Ref<engine::SceneObject> _sceneObjectQuickMenu;
  engine::Ref<engine::SceneObject> _sceneObjectRoot;
  engine::Ref<Core::UI::View::Element::ElementProductionEdgeClose> _edgeSlide;
  engine::Ref<engine::GridLayoutGroup> _gridLayout;
  engine::Ref<engine::ContentSizeFitter> _contentSizeFitter;
  std::vector<engine::Ref<Core::UI::View::Element::ElementCollisionImageColorChange>> _collisionColors;
  engine::Ref<UITopButtonTemplate> _eventBtn;
  engine::Ref<UITopButtonTemplate> _alertTutorialBtn;
  engine::Ref<UITopButtonTemplate> _integratedAlarmBtn;
  engine::Ref<UITopButtonTemplate> _cashShopBtn;
  engine::Ref<UITopButtonTemplate> _seasonPassBtn;
  engine::Ref<UITopButtonTemplate> _inventoryBtn;
  engine::Ref<UITopButtonTemplate> _questFulfillBtn;
  engine::Ref<UITopButtonTemplate> _dailyQuestBtn;
  engine::Ref<UITopButtonTemplate> _postBtn;
  engine::Ref<UITopButtonTemplate> _subMenuBtn;
  engine::Ref<engine::Button> _pvpExitBtn;
  engine::Ref<engine::Button> _dungeonExitBtn;
  engine::Ref<engine::Button> _allianceExitBtn;
  engine::Ref<UITopButtonTemplate> _surprisePackageBtn;
  engine::Ref<engine::Text> _surprisePackageTime;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BindButtons();
  void RefreshTopButtonNotice(std::size_t index, ContentsButtonType type);
  bool SubMenuRedDot(const Data::Notice::TargetNoticeInfo* tree) const;
  void ShowAlertTutorialButton(bool value);
  void AutoOpenLimitedPackage();
  engine::Routine LimitedPackageAutoOpen(int uid, std::string subId);
  void ShowShopButton(UITopButtonTemplate* button, std::size_t index, bool inPrologue);

  bool _started = false;
  engine::EventToken _hudCanvasToken;
  engine::EventToken _noticeToken;
  engine::EventToken _viewStateToken;
  int _conditionListener = 0;
  bool _inventoryHidden = false;
  engine::RoutineHandle _uiLimitedPackageAutoOpen;
};

}  // namespace UI::HUD::Menu
