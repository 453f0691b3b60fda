/*
 * Brings up the local servers and then the client for each tutorial test, and takes them down in
 * the reverse order. The finders read the live tutorial manager and event system, while Recorded
 * reads the server's side, so a test can check both ends.
 */
#include "tests/tutorials/TutorialRoadTest.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "features/tutorials/play/MirelTutorialManager.h"
#include "net/connector/DEZConnector.h"
#include "tests/support/LocalClientState.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"

void TutorialRoadTest::SetUp() {
  LocalClientState::Reset();
  std::string error;
  ASSERT_TRUE(servers_.Start(&error)) << error;
  std::optional<devfield::DevFieldScenario> scenario =
      devfield::DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
  ASSERT_TRUE(scenario) << error;
  // The hook edits the loaded scenario here because the next line moves it to the server.
  Adjust(*scenario);
  servers_.field().SetScenario(std::move(*scenario));
  host_ = std::make_unique<ClientHost>(servers_.ClientOptions(
      R"("options": "on")", getenv("MAINROAD_LOG") ? engine::LogLevel::Info : engine::LogLevel::Warning));
  ASSERT_TRUE(host_->Start(error)) << error;
}

void TutorialRoadTest::TearDown() {
  // A failed assertion in SetUp still leads here, possibly before the client was made.
  if (host_) host_->Shutdown();
  DEZConnector::Destroy();
  servers_.Stop();
  LocalClientState::Reset();
}

TutorialPlayItem& TutorialRoadTest::Force() { return MirelTutorialManager::getDefault()->ForceTutorialItem(); }

bool TutorialRoadTest::WaitsForInput() {
  // CHECK_INPUT alone is not enough: a step that may already go on no longer waits.
  return Force().CurState() == TutorialState::CHECK_INPUT && !Force().CheckInputStateParam().IsCanNextState();
}

engine::SceneObject* TutorialRoadTest::TopmostAt(engine::Vector2 point) {
  engine::EventSystem* system = engine::EventSystem::current();
  if (!system) return nullptr;
  engine::PointerEventData pointer(system);
  pointer.position = point;
  std::vector<engine::RaycastResult> hits;
  system->RaycastAll(pointer, hits);
  return hits.empty() ? nullptr : hits.front().sceneObject.Get();
}

nlohmann::json TutorialRoadTest::Recorded() const {
  auto state = servers_.field().CharacterState(kTutorialRoadCharacter);
  // Without a character state this is a null value, on which contains() is false, so tests can
  // poll it.
  return state ? state->Feature("tutorial") : nlohmann::json();
}
