/*
 * Awake takes the material from the object's image, adding an image if there is none, and Fill
 * writes to it. Without a material, as before Awake has run, Fill does nothing and the value is
 * not kept for later.
 */
#include "ui/framework/SpriteProgressor.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

void SpriteProgressor::Awake() {
  engine::Image* image = sceneObject()->GetComponent<engine::Image>();
  if (!image) image = sceneObject()->AddComponent<engine::Image>();
  _material = image ? image->material() : nullptr;
}

void SpriteProgressor::Fill(float value) {
  if (engine::UiMaterial* material = _material.Get()) material->SetFloat("_Progress", std::clamp(value, 0.0f, 1.0f));
}
