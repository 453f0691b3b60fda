/*
 * Lays text out in fixed cells, one for each 16-bit unit, so its width follows from the unit count
 * alone.
 */
#include "features/minigames/arcade/ArcadeBoxTextLabel.h"

#include "features/minigames/arcade/ArcadeTexture.h"
#include "features/minigames/arcade/ArcadeUtf16.h"

void ArcadeBoxTextLabel::SetText(const std::string& text) { units_ = ArcadeUtf16Units(text); }

float ArcadeBoxTextLabel::GetPreferredWidth() const { return static_cast<float>(units_.size() * kCellW); }

float ArcadeBoxTextLabel::GetPreferredHeight() const { return units_.empty() ? 0.0f : static_cast<float>(kCellH); }

void ArcadeBoxTextLabel::Render(ArcadeTexture& target) const {
  target.Fill({});
  // Rows are counted down from the texture's last one: at height 12 a block fills rows 9 to 2.
  const int top = target.height() - 1;
  for (std::size_t i = 0; i < units_.size(); ++i) {
    // Spaces and control characters keep their cell but stay undrawn.
    if (units_[i] <= 0x20) continue;
    const int x0 = static_cast<int>(i) * kCellW;
    for (int y = 2; y < kCellH - 2; ++y) {
      for (int x = 1; x < kCellW - 1; ++x) target.SetPixel(x0 + x, top - y, {255, 255, 255, 255});
    }
  }
}
