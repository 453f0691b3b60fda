#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "services/HudFace.h"
#include "services/SceneLifecycle.h"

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

  // ---- sleep mode ----
  void SetActiveSetType(bool active, HudFace::ActiveSetType type);
  void HideSleepMode(bool isOnPlaySceneDestroy);

  // ---- message views ----
  void OpenTopMessageByKey(const std::string& key);
  void OpenTopMessage(const std::string& text, float seconds, int layer);
  void OpenTopMessageWithButton(const std::string& text, float seconds, int layer, int buttonType,
                                const std::string& caption, std::function<void()> action);
  void OpenTopSubMessage(const std::string& text, float seconds, int layer);
  void OpenProgressMessage(const std::string& text, float seconds);
  void ShowLeftMessage(const std::string& text, int itemKey, int tier);
  void SetLeftMessageStop(bool isStop);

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
