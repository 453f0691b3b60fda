#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/store/NullableString.h"
#include "data/tables/GameUIModelCameraFields.h"
#include "engine/math/Vector3.h"

// How a model is posed and filmed in the UI's actor model view, keyed by the
// lower-cased model name and view type: "<model>_type<n>".
class GameUIModelCamera : public GameUIModelCameraFields {
 public:
  using Ptr = std::shared_ptr<GameUIModelCamera>;

  static Ptr SingleData;

  // The shared row of the model and view type, or null.
  static Ptr Find_Single(const NullableString& key, std::int32_t type);
  static std::string KeyText(const NullableString& key, std::int32_t type);

  engine::Vector3 ObjectPos() const { return {object_pos_x, object_pos_y, object_pos_z}; }
  engine::Vector3 ObjectRotation() const { return {object_rotation_x, object_rotation_y, object_rotation_z}; }
  engine::Vector3 CameraPos() const { return {camera_pos_x, camera_pos_y, camera_pos_z}; }
  engine::Vector3 CameraRotation() const { return {camera_rotation_x, camera_rotation_y, camera_rotation_z}; }
};
