#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The globe of the team-select window: it turns toward the home continent
// of the chosen dimension and highlights that area.
class MirelEarthModel : public engine::Behaviour {
 public:
  static constexpr int kAreaCount = 8;

  engine::Ref<engine::Transform> _rotateTarget;
  std::vector<engine::Ref<engine::SceneObject>> _offAreaArray;
  std::vector<engine::Ref<engine::SceneObject>> _onAreaArray;
  const std::array<std::string, kAreaCount> _areaStrArray{"af", "an", "as", "eu", "me", "na", "oc", "sa"};

  engine::Transform* TargetTransform() const { return _rotateTarget; }
  int selectedArea() const { return _selectedArea; }
  bool isInit() const { return _isInit; }
  // The orientation that faces an area.
  static engine::Quaternion AreaRotation(int index);

  void Init();
  // An area by its code ("unknown" stands for "oc"); unknown codes change nothing.
  void SetArea(const std::string& text);
  void SetArea(int index);
  void Show();
  void Hide();

 protected:
  void Update() override;

 private:
  std::vector<engine::Quaternion> _fixedRotationArray;
  int _selectedArea = 0;
  bool _isInit = false;
};
