#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "services/HudFace.h"
#include "services/SceneLifecycle.h"
#include "ui/framework/Manager.h"

class UISleepMode;

namespace Core::DataObserver {
class DataObserverRegistry;
}

// The HUD's menu share behind the HUD's face: the message views, sleep
// mode and the operator notifications (their sources and targets are
// registered with the data observer by the client's context). Registers the templates of its views when made; builds the sleep
// screen on the main scene when that starts, runs sleep mode's check on
// the play scene's frames and ends it with the play scene.
class MirelHudMenu {
 public:
  MirelHudMenu();
  ~MirelHudMenu();
  MirelHudMenu(const MirelHudMenu&) = delete;
  MirelHudMenu& operator=(const MirelHudMenu&) = delete;

  // The builders of the share's templates (idempotent).
  static void RegisterTemplates();
  // The share's sources, targets and listeners of the data observer.
  static void AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry);

  // The last opened view of T, or a new one; the view manager is made when
  // no screen has made it yet (messages come from the login screen on).
  template <class T>
  static T* OpenedOrNew();
  // The top message node's work: a line with or without its button.
  static void ShowTopMessage(const std::string& text, float seconds, int layer, int buttonType,
                             const std::string& caption, const std::function<void()>& action);

  // ---- sleep mode ----
  void SetActiveSetType(bool active, HudFace::ActiveSetType type);
  void HideSleepMode(bool isOnPlaySceneDestroy);

  // ---- message views ----
  void OpenTopMessageByKey(const std::string& key);
  void OpenTopMessageInfinityByKey(const std::string& key);
  void CloseTopMessages();
  void OpenQuestTitle(const std::string& quest_id);
  void OpenTopMessage(const std::string& text, float seconds, int layer);
  void OpenTopMessageWithButton(const std::string& text, float seconds, int layer, int buttonType,
                                const std::string& caption, std::function<void()> action);
  void OpenTopSubMessage(const std::string& text, float seconds, int layer);
  void OpenProgressMessage(const std::string& text, float seconds);
  void ShowLeftMessage(const std::string& text, int itemKey, int tier);
  void SetLeftMessageStop(bool isStop);
  // Shortcut.Message.BottomOpen (the auto-move bar) and BottomClose.
  void OpenBottomMessage(bool underWorldmap);
  void CloseBottomMessage();
  // Shortcut.Message.TowerOfOrdeal with the control record's alliance information.
  void OpenTowerOfOrdealMessage(const KVNF::PCControlAllianceInfo& info);

  // ---- the HUD menu and the quick menu ----
  bool HasHudMenu();
  bool HasQuestAndPartyHud();
  void SetHudMenuActive(bool active);
  bool HasHudQuickMenu();
  void SetHudQuickMenuActive(bool active);
  void UpdateHudMenuSubLayer();
  void RefreshHudMenuButton();
  void RefreshHudMenuNotice();
  void SetContentsMessage(int contentsButtonType, bool show, const std::string& message);
  void PlayHudMenuAnimation(bool open);
  void PlayCharacterInformationEdge(bool open);
  void SetTopButtonDisabled(int contentsButtonType, bool disabled, std::function<void()> onClick);
  void ChangeHudMenuPrologue(bool value);
  void CloseHudQuickMenus();
  void PressHudMenuSettingButton();
  void OpenContent(const std::string& openType);
  void ShowQuestAndPartyHud(bool show);
  void PlayQuestAndPartyHudAnimation(bool show, float duration, int tweenType);
  // The instant maze's look of the open HUD menu, and of the open
  // quest-and-party block (hidden, or back as its tabs left it).
  void SetHudMenuInstantMazeMode(bool on);
  void SetQuestAndPartyHudHide(bool hide);
  void OpenQuestAndPartyHud(engine::Component* parent, int layout);
  void CloseBossAppearTimeMessages();
  // The menu's views of the HUD (the HUD menu, the quest-and-party block,
  // the player's portrait) shown or hidden as a kind; others are left alone.
  void SetViewForUIType(HudFace::HudView view, bool shown);
  // UIHUDQuestAndParty.RefreshQuest of the open block.
  void RefreshQuestAndPartyQuest();
  // UIHUDQuestAndParty.SetLayout of the open block.
  void SetQuestAndPartyLayout(int index);
  // UIHUDQuestAndParty.SetEnterBossRoom of the open block.
  void SetEnterBossRoom(bool isEnter);

  // ---- the portrait and the resource bar (only while open) ----
  void SetCharacterWeaponType(int weaponType, const std::string& itemTypeIcon);
  void SetCharacterTendencyState(int tendencyLevel);
  void ShowPartyLeaderIconMe(bool value);
  void ShowPartyIconMe(bool isShow, int partyNum);
  void SetShowCharacterInfo(bool value);
  void InitWealthInfoHud();
  void SetWealthInfoShowActive(bool isActive);
  void RefreshWealthInfo();

  // ---- the floor title (Shortcut.Message.FloorInformation, opened and run) ----
  void OpenFloorInformationField(int floor);
  void OpenFloorInformationDungeon();

  // ---- operator notifications ----
  Core::DataObserver::ISource* SetRollingNotices(
      const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_RollingNotice>* list);
  Core::DataObserver::ISource* SetPopupNotices(
      const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_PopupNotice>* list);
  std::vector<PopupNoticeData>* PopupNoticeMessages();
  void ClearPopupNotifications();

 private:
  void OnMainSceneStart();

  engine::Ref<UISleepMode> _sleepScreen;
  SceneLifecycle::Subscription _mainScene;
  SceneLifecycle::Subscription _playScene;
};

template <class T>
T* MirelHudMenu::OpenedOrNew() {
  if (!Core::UI::Manager::instance()) return nullptr;
  T* view = nullptr;
  if (!T::TryGetLastOpened(view)) view = T::OpenAndGet();
  return view;
}
