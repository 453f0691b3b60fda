#pragma once

// The fixture of the main road's tests: the local servers in process, the
// client started against them and stepped frame by frame on the manual
// clock, and the steps of the road that several tests walk.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MirelCommon.h"
#include "engine/testing/FrameDriver.h"
#include "tests/support/LocalFieldRoad.h"
#include "tests/support/LocalFieldServers.h"

class ClientHost;
class MirelLoginScene;
class UIHUDQuestMission;
class UILobbyMain;

class ClientMainRoadTest : public ::testing::Test {
 protected:
  using Mode = MirelCommon::GameMode;

  ClientMainRoadTest();
  ~ClientMainRoadTest() override;

  void SetUp() override;
  void TearDown() override;

  // Starts the client with the given developer settings against the local
  // servers.
  void StartClient(const std::string& developer = R"("options": "on")");

  // Steps frames until done, waiting a little between frames for the
  // network; false after the cap.
  bool Pump(const std::function<bool()>& done, int maxFrames = 10000) { return road_.Pump(done, maxFrames); }

  static MirelLoginScene* Login();
  // The wolf of the add push is there with its model.
  static bool WolfStands();
  static UILobbyMain* Lobby();
  // Touches the item's icon in the open enchant window's list and presses
  // the choice (or, for an attached item, the cancel) button of the
  // tooltip it opens; false when the icon, the tooltip or an active button
  // never shows.
  bool PressEnchantListTooltip(std::int64_t itemId, bool choose);
  std::vector<std::string> Requests() const;
  // The sample world's first tutorial holds the screen while it plays and
  // the day's event page opens over the field: both are let go, as a
  // player does, before a test touches the field or the HUD.
  void LetTheFirstTutorialAndTheEventPageGo();
  // The same with the web events' list once: the HUD menu asks for it again
  // when the locked contents arrive, before or after play start as the
  // frames fall.
  std::vector<std::string> RequestsWithOneWebEventList() const;
  // The quest HUD's shown row of the quest, none while it lists none.
  static UIHUDQuestMission* HudQuestRow(const std::string& id);
  // A number of a request's text: field `name` of record `record`.
  static float FieldOf(const std::string& text, const std::string& record, const std::string& name);
  // The texts of the position requests received, in order.
  std::vector<std::string> PositionRequests() const;

  // The road up to the lobby's listed character.
  void SignInToTheLobby();
  // Two hits of the slash kill the wolf (each hit waits for the skill to be
  // ready), unless `done` holds first; a kill is pushed as quest progress.
  void SlashTheWolfUntil(const std::function<bool()>& done);

  LocalFieldServers servers_;
  const std::filesystem::path& base_ = servers_.base();
  devgateway::DevGateway& gw_ = servers_.gateway();
  devfield::DevFieldServer& field_ = servers_.field();
  devserver::DevWebEndpoints& web_ = servers_.web();
  devserver::DevHttpSite& Site() { return servers_.site(); }
  std::unique_ptr<ClientHost> host_;
  engine::testing::FrameDriver frames_;
  LocalFieldRoad road_{frames_};
};
