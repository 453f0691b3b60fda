/*
 * Answers lookups by finger id in the stored touches and marks, giving defaults for an unknown
 * finger.
 */
#include "input/PlayTouchControlData.h"

namespace Mirel {

bool PlayTouchControlData::FindByFingerId(int fingerId, MirelTouch& touche) const {
  for (const MirelTouch& touch : _touches) {
    if (touch.fingerId == fingerId) {
      touche = touch;
      return true;
    }
  }
  touche = MirelTouch{};
  return false;
}

void PlayTouchControlData::ClearTouches() {
  _touches.clear();
  _isUIToucheds.clear();
}

bool PlayTouchControlData::Mark(int fingerId) const {
  // A plain find, so that asking about an unknown finger adds no entry.
  auto it = _isUIToucheds.find(fingerId);
  return it != _isUIToucheds.end() && it->second;
}

}  // namespace Mirel
