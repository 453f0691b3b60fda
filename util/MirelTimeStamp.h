#pragma once

#include <cstdint>

// Ties a server time stamp (milliseconds) to the client's real-time clock so
// that later server stamps turn into an age in server time. Client moments
// are the client core's RealtimeSinceStartup() in milliseconds.
class MirelTimeStamp {
 public:
  static inline std::int64_t originServerTimeStamp = 0;
  static inline std::int64_t originTimeStamp = 0;
  static inline std::int64_t originStartTimeStamp = 0;

  // The client moment the relay-start request leaves at; also stored.
  static std::int64_t GetInitTimeStamp();
  // The server stamp of the relay-start answer. The server wrote it about
  // half a round trip before the answer arrived, so it is matched to the
  // client moment now - (now - request moment) / 2. Matching it to now plus
  // half the round trip would make every later age, and so every wheel
  // duration built on it, a whole round trip too short.
  static void SetOriginTimeStamp(std::int64_t value);
  // Estimated current server time minus the given stamp, in milliseconds,
  // kept to its low 32 bits.
  static int TimeMiliSecondGap(std::int64_t curServerTimeStamp);

  static std::int64_t Now();
};
