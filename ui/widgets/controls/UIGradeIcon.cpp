/*
 * Puts a rank sprite on an object's image, adding the image and the badge where they are missing.
 * A grade without a sprite turns the whole object off, and a later grade that has one turns it on
 * again.
 */
#include "ui/widgets/controls/UIGradeIcon.h"

#include "core/playfx/MirelIconCache.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

UIGradeIcon* UIGradeIcon::On(engine::SceneObject& object) {
  if (auto* badge = object.GetComponent<UIGradeIcon>()) return badge;
  auto* image = object.GetComponent<engine::Image>();
  if (!image) image = object.AddComponent<engine::Image>();
  auto* badge = object.AddComponent<UIGradeIcon>();
  badge->_iconImage = image;
  return badge;
}

void UIGradeIcon::SetGrade(int grade) {
  _grade = grade;
  engine::Image* image = _iconImage.Get();
  if (!image) return;
  engine::Sprite* sprite = MirelIconCache::GetRankSprite(grade);
  image->SetSprite(sprite);
  image->sceneObject()->SetActive(sprite != nullptr);
}
