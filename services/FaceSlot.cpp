/*
 * Ends the process for FaceSlot::Get, which has no reference to return when its slot is null.
 */
#include "services/FaceSlot.h"

#include <cstdlib>

#include "engine/core/Log.h"

void ReportUnprovidedFace(std::string_view faceName) {
  engine::Log::Error("Services", "{} is built but nothing provides it: provide its implementation or a double",
                     faceName);
  std::abort();
}
