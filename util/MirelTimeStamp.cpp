/*
 * Pairs one server stamp with an estimated client moment and measures later stamps from that pair.
 * The request moment must be stored before SetOriginTimeStamp halves the round trip.
 */
#include "util/MirelTimeStamp.h"

#include "services/ClientCoreFace.h"

std::int64_t MirelTimeStamp::Now() {
  return static_cast<std::int64_t>(ClientCoreFace::Get().RealtimeSinceStartup() * 1000.0f);
}

std::int64_t MirelTimeStamp::GetInitTimeStamp() {
  originStartTimeStamp = Now();
  return originStartTimeStamp;
}

void MirelTimeStamp::SetOriginTimeStamp(std::int64_t value) {
  originServerTimeStamp = value;
  std::int64_t now = Now();
  originTimeStamp = now - (now - originStartTimeStamp) / 2;
}

int MirelTimeStamp::TimeMiliSecondGap(std::int64_t curServerTimeStamp) {
  // With 5000 matched to client moment 1100, now 1600 and stamp 5200 give 300.
  std::uint64_t sum = static_cast<std::uint64_t>(originServerTimeStamp) + static_cast<std::uint64_t>(Now()) -
                      static_cast<std::uint64_t>(originTimeStamp) - static_cast<std::uint64_t>(curServerTimeStamp);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(sum));
}
