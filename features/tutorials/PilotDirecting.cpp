/*
 * Closes package openings by calling their click handler directly, with no touch input involved.
 */
#include "features/tutorials/PilotDirecting.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "features/tutorials/directing/UIDirectingPackageOpen.h"

bool PilotDirecting::TouchAway() {
  bool touched = false;
  for (UIDirectingPackageOpen* directing : engine::SceneManager::FindObjectsOfType<UIDirectingPackageOpen>()) {
    // A hidden one must not count, or true would be returned with nothing on screen.
    if (!directing->sceneObject()->activeInHierarchy()) continue;
    directing->OnClickClose();
    touched = true;
  }
  return touched;
}
