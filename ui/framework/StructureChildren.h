/*
 * Plain records of how a template's children are laid out. One pair of types keeps a position and
 * an active flag for each child; the other keeps a named list of full rect settings. They carry
 * values only, and whoever fills or applies them does the work.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace Core::UI::View::Element {

// Saved-preset records of the templates.
struct StructureChild {
  engine::Ref<engine::RectTransform> child;
  engine::Vector2 anchoredPosition;
  bool active = true;
};

struct StructureChildren {
  std::vector<StructureChild> children;
};

struct DataChildRectFrame {
  engine::Ref<engine::RectTransform> target;
  std::string path;
  engine::Vector2 anchorMin;
  engine::Vector2 anchorMax;
  engine::Vector2 pivot;
  engine::Vector2 offsetMin;
  engine::Vector2 offsetMax;
  engine::Quaternion localRotation;
  // Starts at one on each axis, so a record whose scale is never filled in does not shrink its
  // target to nothing.
  engine::Vector3 localScale{1.0f, 1.0f, 1.0f};
};

struct DataChildrenRectFrame {
  std::string name;
  std::vector<DataChildRectFrame> frames;
};

}  // namespace Core::UI::View::Element
