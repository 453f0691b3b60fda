#pragma once

// UI sounds attached to listeners; combine with |.
enum class UISoundType : int {
  None = 0,
  ButtonClick = 1,
  ButtonCancel = 2,
  PopupOpen = 4,
  PopupClose = 8,
  ItemSelect = 16,
  ItemEquip = 32,
  SelectTab = 64,
  All = 2147483647,
};

constexpr UISoundType operator|(UISoundType a, UISoundType b) {
  return static_cast<UISoundType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(UISoundType set, UISoundType flag) { return (static_cast<int>(set) & static_cast<int>(flag)) != 0; }
