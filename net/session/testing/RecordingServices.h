#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "net/session/testing/RecordingSessionPlatform.h"
#include "services/WorldFace.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingWidgets.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingWorldMap.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"

// A test double of every service the session calls, made of the faces'
// recording doubles: each operation is written to `log` as
// "Name(arguments)" in call order, and the queries answer from the doubles'
// public fields (the client core's in `core`), so a test sets the world it
// needs and reads back what the session did. Install puts the doubles in
// place of their faces; Uninstall restores the defaults.
class RecordingServices {
 public:
  void Install();
  static void Uninstall();

  // ---- the log ----
  std::vector<std::string> log;
  bool Has(std::string_view entry) const;
  // Entries that start with the prefix.
  std::size_t Count(std::string_view prefix) const;
  // Position of the first entry that starts with the prefix, or -1.
  int Index(std::string_view prefix, int from = 0) const;
  // The entries that start with any of the prefixes, in order.
  std::vector<std::string> Only(const std::vector<std::string>& prefixes) const;
  void ClearLog() { log.clear(); }


  // ---- the client core: global state, main scene, scene flow, play scene ----
  RecordingClientCore core;

  // ---- UI framework: message boxes and the busy indicator ----
  RecordingUIFramework ui;

  // ---- the faces' doubles, writing to `log` as well ----
  RecordingActors actors;
  RecordingCombat combat;
  RecordingInputCamera inputCamera;
  RecordingWorld world;
  RecordingActorPresentation presentation;

  // ---- HUD, quests, items, chat, parties, PvP, dungeons, world map, tutorials, settings ----
  // The recording doubles of those faces, writing to `log`.
  RecordingWidgets widgets;
  RecordingHud hud;
  RecordingQuests quests;
  RecordingItems items;
  RecordingChat chat;
  RecordingGuildsParties parties;
  RecordingPvp pvp;
  RecordingServants servants;
  RecordingPrivateLand privateLand;
  RecordingDungeons dungeons;
  RecordingWorldMap worldMap;
  RecordingTutorials tutorials;
  RecordingSettings settings;

  // ---- platform ----
  RecordingSessionPlatform platform;

  // ---- strings ----
  RecordingStrings strings;
};

// A scripted sign-in service.
class FakeSocialService : public ISocialService {
 public:
  FakeSocialService(SOCIAL_LOGIN_TYPE type, std::string userId, std::string token = "token")
      : type_(type), userId_(std::move(userId)), token_(std::move(token)) {}
  SOCIAL_LOGIN_TYPE SocialLoginType() const override { return type_; }
  bool IsLogging() const override { return false; }
  bool IsLogined() const override { return logined; }
  void SocialLogin(LoginCallback onResult) override {
    ++logins;
    if (answerAtOnce) {
      Answer(std::move(onResult));
    } else {
      pending = std::move(onResult);
    }
  }
  void Logout() override {
    ++logouts;
    logined = false;
  }
  // Answers the sign-in held back (answerAtOnce false).
  void AnswerPending() {
    if (!pending) return;
    LoginCallback callback = std::move(pending);
    pending = nullptr;
    Answer(std::move(callback));
  }
  std::string AccessToken() const override { return token_; }
  std::string UserId() const override { return userId_; }

  bool succeed = true;
  bool answerAtOnce = true;
  int logins = 0;
  int logouts = 0;
  bool logined = false;
  LoginCallback pending;

 private:
  void Answer(LoginCallback onResult) {
    SocialLoginResult result;
    result.Success = succeed;
    result.Result = succeed ? LOGIN_RESULT::LOGIN_OK : LOGIN_RESULT::LOGIN_FAILED;
    result.AccessToken = token_;
    result.UserID = userId_;
    logined = succeed;
    onResult(result);
  }

  SOCIAL_LOGIN_TYPE type_;
  std::string userId_;
  std::string token_;
};
