/*
 * Sets finished_ one frame after Start, through a routine.
 */
#include "core/MirelCloser.h"

#include "engine/core/Routine.h"

void MirelCloser::Start() {
  StartRoutine([this]() -> engine::Routine {
    co_await engine::NextFrame();
    finished_ = true;
  });
}
