/*
 * Builds one 32 by 32 floor mark that starts inactive, so a row shows none until it activates one;
 * the empty click listener is there just to have the click sound played.
 */
#include "features/worldmap/floorinfo/UIFloorIconItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

UIFloorIconItem* UIFloorIconItem::Build(const char* name, engine::Transform* parent, FloorIconType type) {
  engine::SceneObject* root = UiParts::Rect(parent, name, {32, 32});
  auto* icon = root->AddComponent<UIFloorIconItem>();
  icon->floorType = type;
  icon->button = UiParts::ShadedButton(root->transform(), "button", {32, 32});
  EngineEventExtensions::AddListener(icon->button->onClick, [] {}, UISoundType::ButtonClick);
  root->SetActive(false);
  return icon;
}
