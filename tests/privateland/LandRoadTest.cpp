#include "tests/privateland/LandRoadTest.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "tools/devfield/DevFieldScenario.h"

namespace {

// Whether the topmost UI element at the element's centre is the element or
// one of its children.
bool IsOnTop(const engine::Component& element) {
  engine::EventSystem* system = engine::EventSystem::current();
  if (system == nullptr) return false;
  const auto corners = engine::RectTransform::Of(&element)->GetWorldCorners();
  engine::PointerEventData pointer(system);
  pointer.position = engine::Vector2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
  std::vector<engine::RaycastResult> hits;
  system->RaycastAll(pointer, hits);
  return !hits.empty() && hits.front().sceneObject->transform()->IsChildOf(element.sceneObject()->transform());
}

}  // namespace

void LandRoadTest::SetUp() {
  LocalRoadTest::SetUp();
  std::string error;
  std::optional<devfield::DevFieldScenario> scenario =
      devfield::DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
  ASSERT_TRUE(scenario) << error;
  if (land_ != nullptr) scenario->privateLand = nlohmann::json::parse(land_);
  servers_.field().SetScenario(*scenario);
}

bool LandRoadTest::TapWhenFree(const engine::Component& element, int maxFrames) {
  if (!Pump([&] { return IsOnTop(element); }, maxFrames)) return false;
  road_.Tap(element);
  return true;
}
