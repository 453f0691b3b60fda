#pragma once

#include <cstdint>

// Whether a switch leaves something alone, turns it on or turns it off.
enum class MirelActiveStatus : std::int32_t { None = 0, Active = 1, DeActive = 2 };
