#pragma once

#include "engine/core/Behaviour.h"
#include "world/portal/StreamObjectEntryOption.h"

// The options a stream object carries with its content; the client only
// keeps them.
class SavedStreamObjectEntry : public engine::Behaviour {
 public:
  StreamObjectEntryOption option = StreamObjectEntryOption::NONE;
};
