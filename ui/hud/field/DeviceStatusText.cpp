/*
 * Turns device readings into short label texts without keeping any state.
 */
#include "ui/hud/field/DeviceStatusText.h"

#include <cmath>

#include "util/CompositeFormat.h"

const char* DeviceStatusText::NetworkName(engine::NetworkReachability reachability) {
  switch (reachability) {
    case engine::NetworkReachability::NotReachable: return "NoCon";
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "3G/LTE";
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "WIFI";
  }
  // Reached by a value outside the enumerators; the caller has to expect null.
  return nullptr;
}

std::string DeviceStatusText::BatteryLabel(float level) {
  if (level < 0.0f) return "-";
  // A level of 0.149 becomes 14.9 and shows as "15%".
  return CompositeFormat::Format("{0:F0}%", {std::fabs(level) * 100.0f});
}
