#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

// The component of a PK message template: a screen text with the stolen
// item's icon in its frame.
class UIPKAttribute : public engine::Behaviour {
 public:
  static constexpr const char* kBuilder = "UIPKAttribute";
  static void BuildTemplate(engine::SceneObject& root);

  // Empty text, icon frame hidden.
  void Reset();
  // The text as written; an empty icon name hides the icon image.
  void SetPkMessage(const std::string& text, const std::string& itemIcon);
  // Loads "<iconName>.png" for this message; the sprite shows only while
  // the frame is still hidden when it arrives. Empty and "null" names do
  // nothing.
  void SetIcon(const std::string& iconName);
  void SetAlpha(float alpha);
  void SetAsLastSibling();

  engine::Text* PkText() const { return _pkText.Get(); }
  engine::Image* IconImage() const { return _iconImage.Get(); }
  engine::SceneObject* IconBack() const { return _iconBackImage.Get(); }

  engine::Ref<engine::RectTransform> _rectTrasform;
  engine::Ref<engine::Text> _pkText;
  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::SceneObject> _iconBackImage;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ReleaseSprite();
};
