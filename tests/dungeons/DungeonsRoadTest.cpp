/*
 * Changes the wolf den's run on the field server and walks the client into it through the dungeon
 * window. A test alters the run first, if it needs to, then enters, pumping frames until the
 * client or server shows the expected state. A failed ASSERT returns only from the helper it
 * stands in, so callers wrap these helpers in ASSERT_NO_FATAL_FAILURE.
 */
#include "tests/dungeons/DungeonsRoadTest.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "features/dungeons/instant/UIInstantDungeon.h"
#include "services/ActorsFace.h"
#include "services/DungeonsFace.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"
#include "ui/framework/ButtonCustom.h"

void DungeonsRoadTest::ChangeTheRun(const std::function<void(nlohmann::json& run)>& change) {
  std::string error;
  // Loaded afresh on each call, so a second change does not build on the first.
  std::optional<devfield::DevFieldScenario> scenario =
      devfield::DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
  ASSERT_TRUE(scenario) << error;
  change(scenario->dungeons["groups"][0]["dungeons"][0]["run"]);
  servers_.field().SetScenario(std::move(*scenario));
}

void DungeonsRoadTest::LimitTheRun(int timeLimitMs, int failExitMs) {
  ChangeTheRun([&](nlohmann::json& run) {
    run["timeLimitMs"] = timeLimitMs;
    run["failExitMs"] = failExitMs;
  });
}

void DungeonsRoadTest::HardenTheFirstWolf(int attack, int failExitMs) {
  ChangeTheRun([&](nlohmann::json& run) {
    run["waves"][0][0]["attack"] = attack;
    // The interval belongs to the whole run, while the attack above is the first wave's first
    // entry alone.
    run["attackMs"] = 200;
    run["failExitMs"] = failExitMs;
  });
}

void DungeonsRoadTest::PlayIntoTheWolfDen() {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_NO_FATAL_FAILURE(EnterTheWolfDen());
}

bool DungeonsRoadTest::PlayerIn(const std::string& capsule) {
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<MirelActorInfo> info = actors.GetActor(actors.ControlActorId());
  // False while the controlled actor has no info, so a Pump on it keeps waiting.
  return info && info->inCapsule == capsule;
}

void DungeonsRoadTest::EnterTheWolfDen() {
  // The 1 picks difficulty 1011; with 0 the window would settle on the highest open one, 1012.
  DungeonsFace::Get().ShowDungeonUI(kWolfDen, 1, true);
  ASSERT_TRUE(Pump([] { return UIInstantDungeon::GetDefault() != nullptr; }, 600)) << "the window did not open";
  UIInstantDungeon* window = UIInstantDungeon::GetDefault();
  ASSERT_TRUE(Pump([&] { return window->SelectItems().size() == 4 && window->CurInstanceDungeonInfo(); }, 600));
  ASSERT_EQ(window->SelectedDungeonID(), kWolfDenFirst);
  for (int i = 0; i < 3; ++i) frames_.Step();
  road_.Tap(*window->playDungeonBtn);
  // The count runs from the server's start, so this holds only for a test's first entry.
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_instance_dungeon_control_req") == 1; }, 600))
      << "the enter button did not ask to enter";
  ASSERT_TRUE(Pump([] { return UIInstantDungeon::GetDefault() == nullptr; }, 600)) << "the window stays";
  ASSERT_TRUE(Pump([] { return PlayerIn(kDungeonCapsule); }, 3000)) << "the player was not moved into the dungeon";
  ASSERT_TRUE(Pump([] { return DungeonsFace::Get().IsPlayDungeon(); }, 600)) << "the dungeon does not run";
}

bool DungeonsRoadTest::SendFieldPush(std::uint8_t layer, std::string_view recordName, std::string_view jsonBody) {
  return servers_.field().SendPush(layer, recordName, jsonBody);
}
