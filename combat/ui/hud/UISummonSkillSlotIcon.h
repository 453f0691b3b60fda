#pragma once

#include "engine/core/Behaviour.h"

// A mark on the servant slot frames of the skill HUD's template; it holds
// nothing and does nothing.
class UISummonSkillSlotIcon : public engine::Behaviour {};
