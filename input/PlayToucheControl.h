#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "input/MirelTouch.h"
#include "input/PlayTouchControlData.h"
#include "input/PlayToucheProcess.h"
#include "input/PlayToucheType.h"

class MirelTouchInput;

namespace Mirel {

// The dispatcher of the field screen's touches: every frame with touches it
// lets each process, in a fixed order, give up a finger that is gone and
// claim a free finger it wants, then hands each process its own finger's
// touch. Sits on the play scene's "Main Camera", beside the touch collector
// whose touched-screen handler it is. Main thread only.
class PlayToucheControl : public engine::Behaviour {
 public:
  PlayToucheControl();
  ~PlayToucheControl() override;

  // The touched-screen handler; `bediterMode` is ignored.
  void OnTouchedScreen(std::vector<MirelTouch>& touches, bool bediterMode);

  PlayTouchControlData& ControlData() { return _controlData; }
  // The process of that type holds a finger.
  bool IsContainActive(PlayToucheType toucheType) const;
  bool IsNotUseFingerID(int fingerId) const;
  // The global gate of world touches.
  static bool IsCanTouch();

  // The collector whose over-UI test marks the beginning touches.
  void SetTouchInput(MirelTouchInput* touchInput) { touchInput_ = touchInput; }
  PlayToucheProcess* Process(PlayToucheType type) const;

 private:
  PlayTouchControlData _controlData;
  std::vector<std::unique_ptr<PlayToucheProcess>> _lstToucheProcess;
  MirelTouchInput* touchInput_ = nullptr;
};

}  // namespace Mirel
