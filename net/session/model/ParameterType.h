#pragma once

namespace Core::Shortcut {

// The kinds of a node parameter (DataType).
enum class ParameterType { Int = 0, Float = 1, String = 2, Long = 3 };

}  // namespace Core::Shortcut
