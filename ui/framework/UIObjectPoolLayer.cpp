/*
 * Makes the inactive holder that waiting pool panels hang under; with an inactive parent, whatever
 * is placed beneath it is not active in the scene.
 */
#include "ui/framework/UIObjectPoolLayer.h"

namespace KVUI {

engine::SceneObject* UIObjectPoolLayer::Make(const std::string& prefix, const std::string& typeName) {
  engine::SceneObject* holder = engine::SceneObject::Create(prefix + typeName + ")");
  holder->SetActive(false);
  return holder;
}

void UIObjectPoolLayer::Place(engine::SceneObject* object, engine::SceneObject* holder) {
  if (object && holder) object->transform()->SetParent(holder->transform(), false);
}

}  // namespace KVUI
