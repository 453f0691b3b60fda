/*
 * Gives the image a private copy of its material, so that writing the float does not alter a
 * material other images may share.
 */
#include "ui/framework/MirelChannelSplitMatControl.h"

#include "engine/core/SceneObject.h"

void MirelChannelSplitMatControl::Start() {
  if (!_image) _image = sceneObject()->GetComponent<engine::Image>();
  engine::Image* image = _image.Get();
  if (!image || !image->material()) return;
  _material = image->material()->Copy();
  image->SetMaterial(_material.get());
}

void MirelChannelSplitMatControl::Step() {
  if (!_material || _Float == _applied) return;
  _material->SetFloat("_Float", _Float);
  _applied = _Float;
}

void MirelChannelSplitMatControl::OnDestroy() {
  // The image holds only a raw pointer to the copy, so it must let go before the copy is freed; a
  // material set by someone else since is left alone.
  if (engine::Image* image = _image.Get(); image && _material && image->material() == _material.get())
    image->SetMaterial(nullptr);
  _material.reset();
}
