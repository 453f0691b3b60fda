#pragma once

#include <string>

class ArcadeTexture;

// The label that the rendered-text path draws a text with: it measures the
// text and draws it into a render target from the target's origin.
class ArcadeRichTextLabel {
 public:
  virtual ~ArcadeRichTextLabel() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual float GetPreferredWidth() const = 0;
  virtual float GetPreferredHeight() const = 0;
  // Draws the present text into target, top-left at the target's origin.
  virtual void Render(ArcadeTexture& target) const = 0;
};
