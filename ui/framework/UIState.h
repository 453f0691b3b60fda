#pragma once

#include <cstdint>

namespace Core::UI {

// Which half of a view's animation routine runs.
enum class UIState : std::int32_t { Open = 0, Close = 1 };

}  // namespace Core::UI
