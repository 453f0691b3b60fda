#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "input/MirelTouch.h"

// Collects the device's touches once per frame into MirelTouch records and
// hands the frame's list, in one call, to the single touched-screen
// handler; answers whether a screen point lies over UI. Sits on the play
// scene's "Main Camera". Main thread only.
class MirelTouchInput : public engine::Behaviour {
 public:
  using OnTouchedScreen = std::function<void(std::vector<MirelTouch>& touches, bool bediterMode)>;

  // The single handler: assigned, never combined (other modes replace it
  // for their time and give it back).
  OnTouchedScreen onTouchedScreen;

  // True when the point (z ignored) lies over a UI element, unless the open
  // world map's field map takes it; the zero point over UI always counts.
  bool IsOverGuiComponent(const engine::Vector3& dest) const;
  // Gives every record of the list back to the pool, in list order, then
  // empties the list.
  void TouchesClear();
  const std::vector<MirelTouch>& Touches() const { return lstTouches; }

  // Seconds of scaled time within which a second begin in a slot counts as
  // a double tap.
  static constexpr double kDoubleClickSeconds = 0.3;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Collect();
  MirelTouch::eEXT_TYPE MarkDoubleClick(int slot, int touchCount, engine::TouchPhase phase);
  engine::Routine TickDown(int slot);
  bool CheckIgnoreUI(const engine::Vector3& dest) const;

  std::vector<MirelTouch> lstTouches;
  std::array<int, 3> clickCount{0, 0, 0};
  bool _EditerMode = false;
};
