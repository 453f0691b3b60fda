#include "sdk/devicerating/DeviceRating.h"

#include <algorithm>
#include <cstdint>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"

void DeviceRating::RegisterTemplate() {
  engine::TemplateRegistry::Register(kTemplateName, [](engine::SceneObject& root, const engine::TemplateParams&) {
    root.AddComponent<DeviceRating>();
  });
}

void DeviceRating::DetectScore() {
  const std::int64_t cores = std::max(engine::Device::processorCount(), 0);
  const std::int64_t clock = std::max(engine::Device::processorFrequency(), 0);
  processor_ = static_cast<int>(std::min<std::int64_t>(cores * clock / 100, INT32_MAX / 4));
  memory_ = std::max(engine::Device::systemMemorySize(), 0) / 64;
  graphics_ = std::max(engine::Device::graphicsMemorySize(), 0) / 32;
  detected_ = true;
}
