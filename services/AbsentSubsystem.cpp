/*
 * The flag belongs to the object, so each instance logs its own line.
 */
#include "services/AbsentSubsystem.h"

#include "engine/core/Log.h"

void AbsentSubsystem::Note() {
  if (noted_) return;
  noted_ = true;
  engine::Log::Info("Services", "{} is not built: its calls answer as if it were absent", faceName_);
}
