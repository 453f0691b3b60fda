#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/CanvasScaler.h"
#include "util/Default.h"

// Gives every registered canvas scaler one width/height match value
// computed from the screen's aspect ratio around 16:9 (0 matches the width,
// 1 the height). Scalers registered later get the current value at once.
class MirelCanvasScalerControl : public Default<MirelCanvasScalerControl> {
 public:
  void Push(engine::CanvasScaler* scaler);
  // Scalers already listed keep their value.
  void Push(const std::vector<engine::CanvasScaler*>& scalers);
  void Pop(engine::CanvasScaler* scaler);
  void Pop(const std::vector<engine::CanvasScaler*>& scalers);
  // Per frame (main scene): a new screen size gives a new match value.
  void ManualUpdate();
  void ApplyAll();

  float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
  int Count() const { return static_cast<int>(_canvasScalers.size()); }
  // The match value for a screen of that size.
  static float ComputeMatch(int width, int height);

 protected:
  void OnStart() override;

 private:
  bool Contains(const engine::CanvasScaler* scaler) const;

  engine::Vector2Int _lastScreenSize{0, 0};
  std::vector<engine::Ref<engine::CanvasScaler>> _canvasScalers;
  float _matchWidthOrHeight = 1.0f;
};
