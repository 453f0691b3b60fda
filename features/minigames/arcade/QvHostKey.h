#pragma once

#include <cstdint>

// The host's keys and mouse buttons that the arcade engine knows of.
enum class QvHostKey : std::uint8_t {
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Space,
  KeyA,
  Return,
  KeyB,
  Escape,
  Tab,
  Mouse0,
  Mouse1,
};
