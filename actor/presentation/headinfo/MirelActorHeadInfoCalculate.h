#pragma once

#include <vector>

#include "engine/core/Ref.h"

class MirelActorHeadInfo;

// The pass over the shown name plates, once per frame after the other
// frame updates: each plate's billboard root faces the camera, grows with
// the distance from it, and the plates carrying touchable pieces (groggy
// button, shop sign) are drawn nearer-over-farther.
class MirelActorHeadInfoCalculate {
 public:
  // Orders plates by their distance from the camera, nearest first.
  struct ActorHeadInfoOrder {
    // -1 nearer, 1 farther, 0 equal or either missing.
    int Compare(const MirelActorHeadInfo* x, const MirelActorHeadInfo* y) const;
  };
  static constexpr float kScaleFactor = 1.4f;
  // Each plate takes two sorting orders (its sprites and its text over them).
  static constexpr int kOrderStep = 2;

  void Add(MirelActorHeadInfo* actorHeadInfo);
  void Remove(MirelActorHeadInfo* actorHeadInfo);
  void Clear();
  // The pass, against the main camera; nothing without one.
  void ApplyActiveBillboard();

  bool Contains(const MirelActorHeadInfo* actorHeadInfo) const;
  std::size_t ActiveCount() const { return _activeHeadInfos.size(); }
  // The growth factor of a plate at `distance` from the camera (1 to the maximum).
  float DistanceScale(float distance) const;

 private:
  float _referenceCamDistanceValue = 13.0f;
  float _maxCamDistanceScale = 2.1f;
  std::vector<MirelActorHeadInfo*> _sortLayerHeadInfos;
  std::vector<engine::Ref<MirelActorHeadInfo>> _activeHeadInfos;
};
