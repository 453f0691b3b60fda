#pragma once

#include "engine/core/Behaviour.h"

// A marker of a tab group.
class UITabs : public engine::Behaviour {};
