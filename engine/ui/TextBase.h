#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextGenerationSettings.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/TextRun.h"

namespace engine {

// What the plain text component and the rich-text label share: the text,
// its font settings, the fixed-advance measurement (see TextGenerator) and
// the layout sizes it gives. Text is UTF-8.
class TextBase : public Graphic, public ILayoutElement {
 public:
  const std::string& text() const { return text_; }
  // Marks the mesh and the layout for rebuild when the text changes.
  virtual void SetText(std::string text);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  // The built-in default font unless set; null is "no font" (no mesh).
  FontAsset* font() const { return fontSet_ ? font_.Get() : FontAsset::Default(); }
  void SetFont(FontAsset* font);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool value);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool value) { bestFit_ = value; }

  // Pixels per rect unit: the canvas's scale factor.
  float pixelsPerUnit() const;
  // Settings for a rect of `extents` (pixels).
  TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
  // The text laid out in the current rect (pixels), updated when stale.
  const TextGenerator& cachedTextGenerator() const;

  // Measurement in rect units.
  float GetPreferredWidth(std::string_view text) const;
  // Wrapped at `width` (the rect's width when negative).
  float GetPreferredHeight(std::string_view text, float width = -1.0f) const;
  int lineCount() const;
  // One line of the base font size.
  float lineHeight() const { return fontSize_ * lineSpacing_; }
  // The markup's runs and the visible text.
  std::vector<TextRun> runs() const;
  std::string GetParsedText() const;
  // Lines were cut off by the rect's height (or it is too narrow for a line
  // that cannot wrap).
  bool isTextOverflowing() const;

  // --- layout element ---
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1.0f; }
  int layoutPriority() const override { return 0; }

 protected:
  TextBase(float fontSize, bool keepMarkupCharacters, bool sprites);

  // The quads of the laid-out characters (without the final cursor entry),
  // scaled back to rect units. Nothing without a font.
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  bool SameSettings(const TextGenerationSettings& a, const TextGenerationSettings& b) const;

  std::string text_;
  float fontSize_;
  Ref<FontAsset> font_;
  bool fontSet_ = false;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1.0f;
  bool richText_ = true;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool bestFit_ = false;
  bool keepMarkup_;
  bool sprites_;

  mutable TextGenerator generator_;
  mutable bool generated_ = false;
  mutable std::string generatedText_;
  mutable TextGenerationSettings generatedSettings_;
};

}  // namespace engine
