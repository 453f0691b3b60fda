/*
 * Sets the log level to Trace for the object's lifetime, then restores the level saved at
 * construction.
 */
#include "data/rows/testing/LogLines.h"

namespace rowtables {

LogLines::LogLines() : previous_(engine::Log::Level()) { engine::Log::SetLevel(engine::LogLevel::Trace); }

LogLines::~LogLines() { engine::Log::SetLevel(previous_); }

bool LogLines::Has(std::string_view part) const { return capture_.Count(engine::LogLevel::Warning, part) > 0; }

}  // namespace rowtables
