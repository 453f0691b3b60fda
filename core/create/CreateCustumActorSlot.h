#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "data/rows/WeaponItemType.h"
#include "engine/math/Color.h"

class UIModelController_New;

// The looks chosen for one race during creation and the preview actor that
// wears them on the lobby's ground object.
class CreateCustumActorSlot {
 public:
  int _actorDataKey = -1;
  std::string _klassStr;
  int _faceIndex = 0, _hairIndex = 0, _hairColorIndex = 0, _eyeColorIndex = 0, _skinColorIndex = 0;
  int _faceDataKey = 0, _hairDataKey = 0;
  engine::Color _hairColor{1, 1, 1, 1}, _skinColor{1, 1, 1, 1}, _eyeColor{1, 1, 1, 1};
  int _dimension = 0;
  std::vector<int> _itemKeys;
  int _weaponItemKey = -1;
  WeaponItemType _weaponItemType = WeaponItemType::Fist;
  // Instance id of the preview actor, 0 before it is spawned.
  std::int64_t _dummyActor = 0;
  int _presetIndex = 0;
  engine::Ref<engine::Transform> _modelParent;
  engine::Ref<UIModelController_New> _uiModelCtrller;
  bool _isShow = false;
  bool _isSelected = false;

  void LoadModel(bool isLoadOnlyBaseModel);
  void ChangeWeapon(WeaponItemType weaponType);
  void SetActiveModel(bool value);
  void Clear();
  std::vector<int> GetItemKeys(int presetIndex) const;
  int GetWeaponItemKey(WeaponItemType weaponType) const;

  // Hands the preview's loaded animator to the model view controller in
  // CREATE_ACTOR mode; false (nothing done) while there is none.
  bool HandAnimatorToController(bool isReset) const;

  bool HasActor() const;
  bool IsBaseModelLoaded() const;

 private:
  void Spawn();
  void OnPartsLoaded(std::int64_t id);
  std::string ClothesKey(int presetIndex) const;

  bool _spawning = false;
  std::int64_t _loadedDuringSpawn = 0;
};
