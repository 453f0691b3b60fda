#pragma once

#include <string>

namespace engine {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// Facts about the device the client runs on. A headless build has no phone
// to ask, so each fact answers what was last set (the app sets what it
// knows of the machine; tests set what they need) and starts at the value
// a device gives when it cannot tell: battery -1, status unknown, the
// network through the local area, empty texts and zero sizes.
// Engine::Reset restores these.
class Device {
 public:
  // 0..1, or -1 when not available.
  static float batteryLevel();
  static void SetBatteryLevel(float level);
  static BatteryStatus batteryStatus();
  static void SetBatteryStatus(BatteryStatus status);
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  static const std::string& deviceModel();
  static void SetDeviceModel(std::string model);
  static const std::string& deviceUniqueIdentifier();
  static void SetDeviceUniqueIdentifier(std::string id);
  static const std::string& operatingSystem();
  static void SetOperatingSystem(std::string os);
  static const std::string& graphicsDeviceName();
  static void SetGraphicsDeviceName(std::string name);
  // Megabytes.
  static int systemMemorySize();
  static void SetSystemMemorySize(int megabytes);
  static int graphicsMemorySize();
  static void SetGraphicsMemorySize(int megabytes);
  static int processorCount();
  static void SetProcessorCount(int count);
  // MHz.
  static int processorFrequency();
  static void SetProcessorFrequency(int mhz);
  // The refresh rates of the phone's displays (Hz), as its platform bridge
  // reads them: the activity's display and the window service's default
  // display; 0 where the platform cannot tell.
  static float displayRefreshRate();
  static void SetDisplayRefreshRate(float hz);
  static float defaultDisplayRefreshRate();
  static void SetDefaultDisplayRefreshRate(float hz);
  // The current screen resolution's refresh rate: as a ratio (numerator over
  // denominator; 0 over 0 when unknown) and in whole Hz (0 when unknown).
  struct RefreshRatio {
    unsigned numerator = 0;
    unsigned denominator = 0;
  };
  static RefreshRatio screenRefreshRateRatio();
  static void SetScreenRefreshRateRatio(RefreshRatio ratio);
  static int screenRefreshRate();
  static void SetScreenRefreshRate(int hz);
  // The system's automatic-rotation setting ("accelerometer_rotation" on
  // phones); off where the device has none.
  static bool autoRotationSetting();
  static void SetAutoRotationSetting(bool on);
};

}  // namespace engine
