#include "tests/privateland/SampleLandRoadTest.h"

#include <optional>

#include <gtest/gtest.h>

#include "services/ActorsFace.h"
#include "tools/devfield/DevFieldScenario.h"

void SampleLandRoadTest::SetUp() {
  LocalRoadTest::SetUp();
  std::string error;
  std::optional<devfield::DevFieldScenario> scenario =
      devfield::DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
  ASSERT_TRUE(scenario) << error;
  servers_.field().SetScenario(*scenario);
}

bool SampleLandRoadTest::WalkTo(const engine::Vector3& portal, const std::string& capsule) {
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t player = actors.ControlActorId();
  actors.SetNaviPosition(player, portal, true);
  return Pump([&] {
    const std::optional<MirelActorInfo> info = actors.GetActor(player);
    return info && info->inCapsule == capsule;
  });
}

bool SampleLandRoadTest::WalkIntoTheLand() {
  if (!WalkTo({18, 0, 10}, "cap2")) return false;
  // cap2 stands at (100, 0, 0); its second portal leads to the land. Out of
  // the arrival portal first: a portal fires only once the player has left
  // every portal area.
  ActorsFace::Get().SetNaviPosition(ActorsFace::Get().ControlActorId(), {114, 1, 5}, true);
  ActorsFace::Get().ReCalculatePortalOuted();
  return WalkTo({126, 1, 5}, "cap3");
}
