/*
 * Stamps the name with the game time, narrowed to float.
 */
#include "util/TimeProp.h"

#include "engine/core/Time.h"

TimeProp::TimeProp(std::string name) : timeName(std::move(name)), currTime(static_cast<float>(engine::Time::time())) {}
