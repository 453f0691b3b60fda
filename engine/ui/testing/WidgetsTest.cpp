/*
 * Builds the shared scene for the widget tests and makes toggles that log their changes.
 */
#include "engine/ui/testing/WidgetsTest.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void WidgetsTest::SetUp() {
  testing::EngineTest::SetUp();
  events = testing::UiTestScene::MakeEventSystem();
  canvas = testing::UiTestScene::MakeCanvas("Canvas");
}

Toggle* WidgetsTest::MakeToggle(const std::string& name, Vector2 at, ToggleGroup* group, bool on,
                                std::vector<std::string>& log) {
  Image* bg = testing::UiTestScene::MakeImage(name, canvas->transform(), at, {100, 100});
  Toggle* t = bg->sceneObject()->AddComponent<Toggle>();
  // The listener is added last, so neither the initial state nor joining the group writes to the
  // log.
  t->SetIsOnWithoutNotify(on);
  t->SetGroup(group);
  // Holds `log` by reference, so it must outlive the toggle's events; the name is copied.
  t->onValueChanged.Add([&log, name](bool v) { log.push_back(name + (v ? "+" : "-")); });
  return t;
}

}  // namespace engine
