/*
 * Shared steps for road tests on the private land, run against the local field server. SetUp hands
 * the server its scenario before a test body runs. The walking and placing helpers then send a
 * request through the client's faces and pump frames until the client's own state shows the
 * outcome. They report a miss by return value, so the calling test decides how to fail.
 * HeldHousingItem instead reads the server's character state directly.
 */
#include "tests/privateland/LandRoadTest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/play/PilotServerWalk.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePrivateLandObjectCreate.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/PrivateLandFace.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"

void LandRoadTest::SetUp() {
  LocalRoadTest::SetUp();
  std::string error;
  std::optional<devfield::DevFieldScenario> scenario =
      devfield::DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
  ASSERT_TRUE(scenario) << error;
  // The land replaces the scenario's whole privateLand entry, and it does so before Adjust, so an
  // override sees the final land and can still change it.
  if (land_ != nullptr) scenario->privateLand = nlohmann::json::parse(land_);
  Adjust(*scenario);
  servers_.field().SetScenario(*scenario);
}

bool LandRoadTest::TapWhenFree(const engine::Component& element, int maxFrames) {
  return road_.TapWhenFree(element, maxFrames);
}

bool LandRoadTest::WalkTo(const engine::Vector3& portal, const std::string& capsule) {
  // The server walks the player to the portal first: it takes a portal only
  // from where it has the player.
  PilotServerWalk walk;
  if (!Pump([&] { return walk.To(capsule); })) return false;
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t player = actors.ControlActorId();
  actors.SetNaviPosition(player, portal, true);
  // Setting the position only starts the change. The step counts as done once the actor's info
  // names the new capsule, and an actor without info yet just keeps the wait going.
  return Pump([&] {
    const std::optional<MirelActorInfo> info = actors.GetActor(player);
    return info && info->inCapsule == capsule;
  });
}

bool LandRoadTest::WalkIntoTheLand() {
  if (!WalkTo({18, 0, 10}, "cap2")) return false;
  // cap2 stands at (100, 0, 0); its second portal leads to the land. Out of
  // the arrival portal first: a portal fires only once the player has left
  // every portal area.
  ActorsFace::Get().SetNaviPosition(ActorsFace::Get().ControlActorId(), {114, 1, 5}, true);
  ActorsFace::Get().ReCalculatePortalOuted();
  return WalkTo({126, 1, 5}, "cap3");
}

std::int64_t LandRoadTest::HeldHousingItem(int key) const {
  const std::optional<devfield::DevFieldCharacter> state =
      servers_.field().CharacterState(ActorsFace::Get().ControlActorId());
  if (!state || !state->features.contains("items")) return 0;
  // Missing fields read as 0, and a missing list as empty, so incomplete state ends in the 0
  // result instead of an exception.
  for (const nlohmann::json& item : state->features.at("items").value("items", nlohmann::json::array())) {
    if (item.value("key", 0) == key && item.value("inven", 0) == devfield::DevItemCatalog::kHousing) {
      return item.value("id", std::int64_t{0});
    }
  }
  return 0;
}

void LandRoadTest::TapTheScreenOver(const engine::Vector3& world) {
  const engine::Vector3 viewport = InputCameraFace::Get().WorldToViewport(world);
  // Viewport coordinates are fractions of the screen: (0.5, 0.25) on a 1280 by 720 screen becomes
  // the pixel (640, 180).
  const engine::Vector2 screen(viewport.x * static_cast<float>(engine::Screen::width()),
                               viewport.y * static_cast<float>(engine::Screen::height()));
  engine::ManualInputSource& touches = engine::Input::manualSource();
  touches.BeginTouch(1, screen);
  // The condition never holds, so this runs one frame with the finger down. Without it the touch
  // would begin and end between frames.
  Pump([] { return false; }, 1);
  touches.EndTouch(1);
}

const char* LandRoadTest::PlaceOnTheFloorAndSave(int objectId, std::int64_t item, int key, const engine::Vector3Int& tile) {
  Data::PrivateLand::Main::SendEditStart();
  if (!Pump([] { return PrivateLandFace::Get().IsEditing(); })) return "no edit mode";
  Data::PrivateLand::SourcePrivateLandObjectCreate::Get()
      .Set(objectId, item, key, 1, 1, tile, tile, 0, 0, "OnTileAttach")
      .Update();
  // True here means only that the request went out; the server's answer is not awaited. A miss
  // from here on returns with edit mode possibly still on.
  if (!Data::PrivateLand::Main::SendTempApply(false, nullptr)) return "the temporary save was not sent";
  Data::PrivateLand::Main::SendEditSave();
  if (!Pump([] { return !PrivateLandFace::Get().IsEditing(); })) return "the edit mode did not end";
  return nullptr;
}
