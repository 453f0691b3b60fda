#pragma once

#include "engine/core/Behaviour.h"

// The device-rating package's component: it scores the device from the
// facts the engine reports (engine::Device) when asked to detect, and keeps
// the scores until the next detection. Its built-in template is
// "System/DeviceRating" (RegisterTemplate).
//
// Scores: processor = cores x clock in MHz / 100, memory = system memory in
// MB / 64, graphics = graphics memory in MB / 32; the total is their sum.
// Facts the device cannot tell (0 or less) add nothing.
class DeviceRating : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "System/DeviceRating";
  // Registers the built-in template (its root carries one DeviceRating).
  static void RegisterTemplate();

  void DetectScore();
  bool detected() const { return detected_; }
  int ProcessorScore() const { return processor_; }
  int MemoryScore() const { return memory_; }
  int GraphicsScore() const { return graphics_; }
  int TotalScore() const { return processor_ + memory_ + graphics_; }

 private:
  bool detected_ = false;
  int processor_ = 0;
  int memory_ = 0;
  int graphics_ = 0;
};
