#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"

namespace engine {

class Canvas;
class EventSystem;
class Toggle;
class ToggleGroup;

// The widget tests: an engine on the manual clock with an event system, a
// canvas and touch input.
class WidgetsTest : public testing::EngineTest {
 protected:
  // The middle of the canvas, where its centred widgets are tapped.
  static constexpr Vector2 kWidgetsTestCentre{960, 540};

  void SetUp() override;

  // A toggle on a 100 x 100 image at `at`, in `group`, that writes
  // "name+" or "name-" to `log` when its value changes.
  Toggle* MakeToggle(const std::string& name, Vector2 at, ToggleGroup* group, bool on, std::vector<std::string>& log);

  EventSystem* events = nullptr;
  Canvas* canvas = nullptr;
  testing::UiTestInput input{frames};
};

}  // namespace engine
