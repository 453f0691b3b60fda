#pragma once

#include <cstdint>

namespace Core::UI {

// Single: an open instance is reused unless a new one is asked for.
// Multi: every open makes an instance unless reuse is asked for.
enum class OpenMode : std::int32_t { Single = 0, Multi = 1 };

}  // namespace Core::UI
