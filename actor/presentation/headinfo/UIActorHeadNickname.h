#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The nickname line of a name plate: one rich-text label. Borrowed from
// the head-info pool; its text is already escaped and formatted by the plate.
class UIActorHeadNickname : public engine::Behaviour {
 public:
  // Template builder: the piece and its label child.
  static void BuildTemplate(engine::SceneObject& root);

  // Attaches under `parent` keeping the local placement (none detaches).
  void SetParent(engine::Transform* parent);
  void SetText(const std::string& text);
  void SetColor(const engine::Color& color);
  void SetActive(bool value);
  void ManualUpdate() {}

  const std::string& Text() const;
  engine::Color Color() const;
  engine::RichTextLabel* Label() const { return _nickNameRichText.Get(); }

 private:
  engine::Ref<engine::RichTextLabel> _nickNameRichText;
};
