#pragma once

#include <string>

#include "engine/device/Device.h"

// The texts of the device's status lines: the network kind and the battery
// level.
class DeviceStatusText {
 public:
  DeviceStatusText() = delete;
  // "NoCon", "3G/LTE" or "WIFI"; none for any other reachability.
  static const char* NetworkName(engine::NetworkReachability reachability);
  // "{0:F0}%" of the level; "-" for a level below 0 (not available).
  static std::string BatteryLabel(float level);
};
