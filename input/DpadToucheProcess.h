#pragma once

#include "input/PlayToucheProcess.h"

namespace Mirel {

// A finger that begins on the on-screen move pad drives the d-pad.
class DpadToucheProcess final : public PlayToucheProcess {
 public:
  DpadToucheProcess() : PlayToucheProcess(PlayToucheType::DPAD) {}

  bool IsCanStart(PlayToucheControl& toucheControl, const MirelTouch& touche) override;
  void OnTouche(const MirelTouch& touche) override;
  void OnToucheEnd(const MirelTouch& touche, bool isSuccess) override;
};

}  // namespace Mirel
