#pragma once

#include <cstdint>

// Parts that an item icon may append to itself at run time, as flags.
enum class UIInvenItemAppendUIType : std::int32_t { NONE = 0, CLOSE_BTN = 4, ALL = 4 };

constexpr UIInvenItemAppendUIType operator|(UIInvenItemAppendUIType a, UIInvenItemAppendUIType b) {
  return static_cast<UIInvenItemAppendUIType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

struct UIInvenItemAppendUITypeExtension {
  // Every bit of `target` is present in `type`.
  static constexpr bool IsConatin(UIInvenItemAppendUIType type, UIInvenItemAppendUIType target) {
    const auto bits = static_cast<std::int32_t>(target);
    return (static_cast<std::int32_t>(type) & bits) == bits;
  }
};
