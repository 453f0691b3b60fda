#pragma once

#include <cstdint>
#include <vector>

#include "features/minigames/arcade/ArcadeColor32.h"

// An 8-bit RGBA picture held in memory, rows counted from the bottom (row 0
// is the bottom row), without mipmaps and with point filtering. Apply marks
// the pixels as uploaded for drawing: what draws is the last applied copy.
class ArcadeTexture {
 public:
  ArcadeTexture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Pixel at column x, row y counted from the bottom; transparent outside.
  ArcadeColor32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, ArcadeColor32 c);
  // Pixel at column x, row y counted from the top.
  ArcadeColor32 GetPixelTop(int x, int y) const { return GetPixel(x, height_ - 1 - y); }
  void Fill(ArcadeColor32 c);

  const std::vector<ArcadeColor32>& pixels() const { return pixels_; }
  std::vector<ArcadeColor32>& pixels() { return pixels_; }

  // Uploads the present pixels; the drawn copy is the last applied one.
  void Apply();
  int applyCount() const { return applyCount_; }
  ArcadeColor32 GetAppliedPixel(int x, int y) const;
  ArcadeColor32 GetAppliedPixelTop(int x, int y) const { return GetAppliedPixel(x, height_ - 1 - y); }
  // Row y (from the bottom) of the applied pixels, or none before the first Apply.
  const ArcadeColor32* AppliedRow(int y) const {
    return applied_.empty() ? nullptr : applied_.data() + static_cast<std::size_t>(y) * width_;
  }
  ArcadeColor32* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

 private:
  int width_;
  int height_;
  std::vector<ArcadeColor32> pixels_;
  std::vector<ArcadeColor32> applied_;
  int applyCount_ = 0;
};
