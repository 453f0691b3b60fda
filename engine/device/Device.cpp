/*
 * Keeps one record of device facts and lets static getters and setters read and overwrite it. Each
 * accessor goes through F(), which fetches the single Facts held by ResettingState, and nothing
 * here asks the hardware. The battery level is brought into range when set; the other setters
 * store their argument unchanged.
 */
#include "engine/device/Device.h"

#include "engine/core/ResettingState.h"

namespace engine {
namespace {

// The initialisers are what the getters answer before anything is set, so a new fact needs one
// here that means unknown.
struct Facts {
  float battery = -1.0f;
  BatteryStatus status = BatteryStatus::Unknown;
  NetworkReachability reach = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string model, id, os, gpu;
  int memory = 0, graphicsMemory = 0, cores = 0, frequency = 0;
  bool autoRotation = false;
  float displayRate = 0.0f, defaultDisplayRate = 0.0f;
  Device::RefreshRatio screenRatio;
  int screenRate = 0;
};

// Returns a reference, so a setter's assignment changes the shared record and not a copy.
Facts& F() { return ResettingState<Facts>(); }

}  // namespace

float Device::batteryLevel() { return F().battery; }
// A negative level becomes exactly -1, the mark for not available, and anything above 1 becomes 1:
// -0.3 gives -1, 1.2 gives 1 and 0.4 stays.
void Device::SetBatteryLevel(float level) { F().battery = level < 0.0f ? -1.0f : (level > 1.0f ? 1.0f : level); }
BatteryStatus Device::batteryStatus() { return F().status; }
void Device::SetBatteryStatus(BatteryStatus status) { F().status = status; }
NetworkReachability Device::internetReachability() { return F().reach; }
void Device::SetInternetReachability(NetworkReachability reachability) { F().reach = reachability; }
// The text getters return references into the shared record, so a later set shows through them.
// Copy the string to keep the old value.
const std::string& Device::deviceModel() { return F().model; }
// Taken by value and moved in, so a temporary passed by the caller is not copied.
void Device::SetDeviceModel(std::string model) { F().model = std::move(model); }
const std::string& Device::deviceUniqueIdentifier() { return F().id; }
void Device::SetDeviceUniqueIdentifier(std::string id) { F().id = std::move(id); }
const std::string& Device::operatingSystem() { return F().os; }
void Device::SetOperatingSystem(std::string os) { F().os = std::move(os); }
const std::string& Device::graphicsDeviceName() { return F().gpu; }
void Device::SetGraphicsDeviceName(std::string name) { F().gpu = std::move(name); }
int Device::systemMemorySize() { return F().memory; }
void Device::SetSystemMemorySize(int megabytes) { F().memory = megabytes; }
int Device::graphicsMemorySize() { return F().graphicsMemory; }
void Device::SetGraphicsMemorySize(int megabytes) { F().graphicsMemory = megabytes; }
int Device::processorCount() { return F().cores; }
void Device::SetProcessorCount(int count) { F().cores = count; }
int Device::processorFrequency() { return F().frequency; }
void Device::SetProcessorFrequency(int mhz) { F().frequency = mhz; }
bool Device::autoRotationSetting() { return F().autoRotation; }
void Device::SetAutoRotationSetting(bool on) { F().autoRotation = on; }
// This rate and the default display's are separate facts: setting one leaves the other as it was.
float Device::displayRefreshRate() { return F().displayRate; }
void Device::SetDisplayRefreshRate(float hz) { F().displayRate = hz; }
float Device::defaultDisplayRefreshRate() { return F().defaultDisplayRate; }
void Device::SetDefaultDisplayRefreshRate(float hz) { F().defaultDisplayRate = hz; }
// Returned by value, so unlike the texts it does not change under the caller.
Device::RefreshRatio Device::screenRefreshRateRatio() { return F().screenRatio; }
void Device::SetScreenRefreshRateRatio(RefreshRatio ratio) { F().screenRatio = ratio; }
int Device::screenRefreshRate() { return F().screenRate; }
// Not derived from the ratio. A caller that knows both has to set both, or the two getters will
// disagree.
void Device::SetScreenRefreshRate(int hz) { F().screenRate = hz; }

}  // namespace engine
