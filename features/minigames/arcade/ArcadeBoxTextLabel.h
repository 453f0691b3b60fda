#pragma once

#include <cstdint>
#include <vector>

#include "features/minigames/arcade/ArcadeRichTextLabel.h"

// A plain label for the rendered-text path: every character takes a cell of
// 8 x 12 pixels and every visible one is drawn as a white block inside it,
// so that what a text covers can be seen and checked.
class ArcadeBoxTextLabel final : public ArcadeRichTextLabel {
 public:
  static constexpr int kCellW = 8;
  static constexpr int kCellH = 12;

  void SetText(const std::string& text) override;
  float GetPreferredWidth() const override;
  float GetPreferredHeight() const override;
  void Render(ArcadeTexture& target) const override;

 private:
  std::vector<std::uint16_t> units_;
};
