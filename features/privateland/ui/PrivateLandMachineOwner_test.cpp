// The owner's in-game view of a game machine: opened only for an actor of
// one of the own land's machines, with the red dot while the machine holds
// fewer chips than its minimum, and its settings in a common popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "features/privateland/ui/UIPrivateLandGameMachineIngameOwner.h"
#include "features/privateland/ui/UIViewGameMachineCoinStat.h"
#include "features/privateland/ui/testing/LandViewTest.h"
#include "ui/framework/Manager.h"

namespace {

using Data::PrivateLand::Main;
using UI::PrivateLand::GameMachineIngameOwner::UIPrivateLandGameMachineIngameOwner;

// The fixture for the owner's view places a machine with id 8 and a table with id 5, then gives
// each an actor numbered 800 plus its id. The test can therefore open the view for 808 and 805 and
// know which object stands behind each number.
class PrivateLandMachineOwnerTest : public LandViewTest {
 protected:
  void SetUp() override {
    SetUpView("GUI/Templates/PrivateLand/UIPrivateLandGameMachineIngameOwner",
              UIPrivateLandGameMachineIngameOwner::kBuilder,
              [](engine::SceneObject& r) { UIPrivateLandGameMachineIngameOwner::BuildTemplate(r); },
              [] { Core::UI::Manager::Register<UIPrivateLandGameMachineIngameOwner>(); });
    // A fatal failure inside SetUpView only returns from that helper, so without this check the
    // lines below would go on with a half-built test bed.
    if (HasFatalFailure()) return;
    bed->EnterWith({PrivateLandTestBed::Structure(8, PrivateLandTestBed::kMachine, 1),
                    PrivateLandTestBed::Structure(5, PrivateLandTestBed::kTable, 1)});
    // The result is dereferenced unchecked, so EnterWith must have placed both objects first.
    for (std::int32_t id : {8, 5}) Main::GetCurrentCapsuleObject(id)->ActorId = 800 + id;
  }
};

TEST_F(PrivateLandMachineOwnerTest, OnlyTheOwnMachinesOpenTheViewWithItsRedDotBelowTheMinimum) {
  // Actor 808 is a real machine, so only the land's owner can be the cause of this refusal.
  Owner("someone-else");
  EXPECT_FALSE(UIPrivateLandGameMachineIngameOwner::OpenFor(808)) << "a visitor sees no owner view";
  Owner(PrivateLandTestBed::kPlayerGuid);
  EXPECT_FALSE(UIPrivateLandGameMachineIngameOwner::OpenFor(805)) << "a table is no machine";
  EXPECT_FALSE(UIPrivateLandGameMachineIngameOwner::OpenFor(404)) << "no placed object";

  auto machine = Main::GetCurrentCapsuleObject(8);
  // The count is set before opening, so the view's first drawing already sees 9.
  machine->ViewGameMachineCurrentCoin = 9;
  ASSERT_TRUE(UIPrivateLandGameMachineIngameOwner::OpenFor(808));
  frames.Step();
  UIPrivateLandGameMachineIngameOwner* view = UIPrivateLandGameMachineIngameOwner::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->PlacementObject(), machine);
  EXPECT_TRUE(view->_reddot->activeSelf()) << "9 chips, the minimum is 10";
  // This is the edge of the rule: 9 is below 10 and shows the dot, while exactly 10 does not. Set
  // is called again to draw the view from the changed count.
  machine->ViewGameMachineCurrentCoin = 10;
  view->Set(machine);
  EXPECT_FALSE(view->_reddot->activeSelf());
}

}  // namespace
