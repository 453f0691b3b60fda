#pragma once

#include "services/testing/RecordingServants.h"

namespace engine {
class SceneObject;
}

// The servants as the skill HUD's tests see them: every call noted, and the
// servant skill button built as the generic skill button (thumbnail, button
// and notice mark) it stands on, so that the HUD's slots hold one.
class SkillButtonServants : public RecordingServants {
 public:
  void BuildServantSkillSlotIcon(engine::SceneObject& root) override;
};
