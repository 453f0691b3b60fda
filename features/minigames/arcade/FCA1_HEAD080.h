#pragma once

#include <array>
#include <cstdint>
#include <string>

class ArcadeByteCursor;

// The head of an action file: its four signature bytes ("FC1D"), its format
// version and the number of actions it announces.
struct FCA1_HEAD080 {
  std::array<std::uint8_t, 4> headChar{};
  std::int16_t wVersion = 0;
  std::int16_t wActionCnt = 0;

  // The signature bytes as text.
  std::string HeadString() const;
  // Reads the head's eight bytes; false (the cursor unmoved) when fewer
  // remain.
  bool Read(ArcadeByteCursor& cursor);
};
