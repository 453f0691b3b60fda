// A game machine of the assembled client's land against the local servers,
// on the manual clock over loopback: the land's machine stands closed and
// empty as the server keeps it; the owner view's settings button opens the
// machine's setting section, whose fill button moves the player's chips
// into the machine on the server, and whose on/off button then starts it.

#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "core/play/PilotServerWalk.h"
#include "engine/ui/Button.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/ui/UIPrivateLandGameMachineIngameOwner.h"
#include "features/privateland/ui/UIViewMachineSetting.h"
#include "services/ActorsFace.h"
#include "services/PrivateLandFace.h"
#include "tests/privateland/LandRoadTest.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldPrivateLandMachines.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"

namespace {

using Data::PrivateLand::Main;

// The land cap2 with a machine (structure 806 needs 100 chips to run).
constexpr const char* kLandWithAMachine = R"({
  "capsule": "cap2", "skin": 801, "level": 3, "chipKey": 143,
  "machines": {"806": {"requireChip": 100, "maxBet": 10}},
  "objects": [{"id": 5, "key": 806, "itemKey": 8106, "tile": [2, 0, 3]}]})";

class PrivateLandMachineRoadTest : public LandRoadTest {
 protected:
  PrivateLandMachineRoadTest() : LandRoadTest(kLandWithAMachine) {}
  // The character holds the machine it stands placed from.
  void Adjust(devfield::DevFieldScenario& s) override {
    devfield::DevItemCatalog::Kind kind;
    kind.key = 8106;
    kind.inven = devfield::DevItemCatalog::kHousing;
    s.items.kinds.push_back(kind);
    s.items.start.push_back({8106, 1, devfield::DevItemCatalog::kHousing});
  }
};

TEST_F(PrivateLandMachineRoadTest, TheSettingSectionFillsTheMachineFromThePlayersChipsAndStartsIt) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t player = actors.ControlActorId();
  PilotServerWalk walk;  // to cap1's portal to the land, as the server has the player
  ASSERT_TRUE(Pump([&] { return walk.To("cap2"); }));
  actors.SetNaviPosition(player, {18, 0, 10}, true);
  ASSERT_TRUE(Pump([] { return PrivateLandFace::Get().IsPrivateLandEnter() && Main::GetCapsule("cap2"); }))
      << "the land was not entered";
  const auto machine = Main::GetCapsule("cap2")->GetObjectByObjectId(5);
  ASSERT_TRUE(machine);
  ASSERT_TRUE(machine->IsGameMachine());
  EXPECT_EQ(machine->ItemId, HeldHousingItem(8106));
  EXPECT_EQ(machine->ViewGameMachineState, devfield::DevFieldPrivateLandMachines::kClosed);
  EXPECT_EQ(machine->ViewGameMachineCurrentCoin, 0);
  ASSERT_TRUE(Pump([] { return Main::PlayerCurrentCoin() == 300; })) << "the player's chips";

  using UI::PrivateLand::GameMachineIngameOwner::UIPrivateLandGameMachineIngameOwner;
  UIPrivateLandGameMachineIngameOwner* owner = UIPrivateLandGameMachineIngameOwner::OpenAndGet();
  ASSERT_NE(owner, nullptr);
  owner->Set(machine);
  ASSERT_TRUE(TapWhenFree(*owner->_buttonSetting)) << "the settings button stayed covered";
  using UI::Common::PopupWindow::UIViewMachineSetting;
  ASSERT_TRUE(Pump([] { return UIViewMachineSetting::Get() != nullptr; })) << "no setting section";
  UIViewMachineSetting* section = UIViewMachineSetting::Get();
  ASSERT_TRUE(section->_buttonFill->interactable());
  EXPECT_FALSE(section->_buttonOnOff->interactable()) << "too few chips inside to run";

  ASSERT_TRUE(TapWhenFree(*section->_buttonFill));
  ASSERT_TRUE(Pump([&] { return machine->ViewGameMachineCurrentCoin == 100 && Main::PlayerCurrentCoin() == 200; }))
      << "the server did not move the chips";
  ASSERT_TRUE(Pump([&] { return section->_buttonOnOff->interactable(); })) << "the section was not redrawn";
  EXPECT_FALSE(section->_buttonFill->interactable());

  ASSERT_TRUE(TapWhenFree(*section->_buttonOnOff));
  ASSERT_TRUE(Pump([&] { return machine->ViewGameMachineState == devfield::DevFieldPrivateLandMachines::kRunning; }))
      << "the machine did not start";
  const std::optional<devfield::DevFieldCharacter> state = servers_.field().CharacterState(player);
  ASSERT_TRUE(state);
  const nlohmann::json& kept = state->features.at(devfield::DevFieldPrivateLandMachines::kFeature).at("5");
  EXPECT_EQ(kept.at("status"), devfield::DevFieldPrivateLandMachines::kRunning);
  EXPECT_EQ(kept.at("coins"), 100);
}

}  // namespace
