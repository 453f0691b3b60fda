#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "services/HudFace.h"
#include "services/SceneLifecycle.h"

// The HUD's notice share behind the HUD's face: the notice manager with
// its custom notice sets and the action center. On the play scene's start
// it makes the skill and dungeon notice sets and the action center's
// entries, updates the action center on every play frame and clears both
// with the scene; lit notices of the tree's alarm kinds activate their
// action-center entries.
class MirelHudNotice {
 public:
  MirelHudNotice();
  ~MirelHudNotice();
  MirelHudNotice(const MirelHudNotice&) = delete;
  MirelHudNotice& operator=(const MirelHudNotice&) = delete;

  // ---- notices ----
  void UpdateWebEvent(int checkAny);
  int GetNoticeValue(const std::string& key);
  void SetMultiPostNoticeState(const google::protobuf::RepeatedPtrField<KVNF::Notice>& notices);
  bool GetNoticeState(const std::string& key);
  bool NoticeContainsDetail(const std::string& key, int value);
  std::vector<int> NoticeDetails(const std::string& key);
  std::string GetPostBoxNoticeKey(int postIndex);
  // A listener of the notice tree by a token of its own (kept here).
  int SubscribeNoticeInfo(std::function<void()> onUpdate, bool isNotifyImmediate);
  void UnsubscribeNoticeInfo(int token);
  void SetNotice(const std::string& key, bool on);
  void SetMultiNotice(const std::vector<std::string>& keys, std::int64_t value);
  void SetMultiNotice(const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_Notice>& notices);
  // The skill notice set's answers and marks (kinds are NoticeKey values).
  bool IsActiveSkillNotice(std::int64_t key, const std::vector<int>& noticeKeys);
  void SetSkillNoticeClientTime(int noticeKey, std::int64_t key);
  void SetSkillNoticeServerTime(int noticeKey, std::int64_t lastTime, std::int64_t key);
  bool IsSkillNotiWeaponTab(int weaponItemType);

  bool IsContentsMenuNew(const std::vector<int>& contentsButtonTypes);

  // ---- the action center ----
  void DoActiveNotice(const std::string& notiKey, std::int64_t occurTime, const std::string& param);
  void CloseNoticeAtLastTime(const std::string& notiKey);
  void ShowIntegratedAlarm();
  void CheckIntegratedAlarmReOpen();
  void OnHideUI(const std::string& panelType);
  std::vector<ActionCenterOption> ActionCenterOptions();
  bool IsActionCenterOptionOn(const std::string& noticeKey);
  void SetActionCenterOption(const std::string& noticeKey, bool on);

 private:
  void OnPlaySceneStart();
  void OnPlaySceneEnd();

  SceneLifecycle::Subscription _playScene;
  engine::EventToken _activeNotice;
  std::map<int, engine::EventToken> _noticeListeners;
  int _lastNoticeListener = 0;
};
