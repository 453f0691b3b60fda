#pragma once

#include "input/PlayToucheProcess.h"

namespace Mirel {

// A finger that began over UI is held and ignored, so nothing else takes it.
class UIToucheProcess final : public PlayToucheProcess {
 public:
  UIToucheProcess() : PlayToucheProcess(PlayToucheType::UI) {}

  bool IsCanStart(PlayToucheControl&, const MirelTouch& touche) override { return touche.isUITouched; }
};

}  // namespace Mirel
