#pragma once

#include "engine/core/Behaviour.h"

// A placeholder component of the content event templates.
class ContentEventSequenceManager : public engine::Behaviour {};
