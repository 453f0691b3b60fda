#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The component of a damage-text template: a world-space label facing the
// camera. A number keeps the label's own colour; a word takes the caller's.
// The label shows its text as written (no markup).
class UIDamageAttribute : public engine::Behaviour {
 public:
  // The template builder; its "type" parameter is the template index
  // (a ShowDamageType value, plus Count for a summon's hit).
  static constexpr const char* kBuilder = "UIDamageAttribute";
  static void BuildTemplate(engine::SceneObject& root, int templateIndex);
  // The label's colour on the template of an index.
  static engine::Color TemplateColor(int templateIndex);
  // True when the whole text reads as a floating-point number ("12.5", "-3").
  static bool IsNumber(std::string_view text);

  void SetText(const std::string& text, const engine::Color& color);
  // The kept colour with that alpha (clamped to 0..1).
  void SetAlpha(float alpha);
  // Damage texts draw no icons: a real icon name is accepted and ignored.
  void SetIcon(const std::string& iconName);
  void Reset() {}

  engine::RichTextLabel* Label() const { return _damgeText.Get(); }
  const engine::Color& CurColor() const { return curColor; }

  engine::Ref<engine::RichTextLabel> _damgeText;
  int iconCount = 3;

 private:
  engine::Color curColor = engine::Color::White();
};
