#include "features/minigames/arcade/ArcadeTexture.h"

#include <algorithm>

ArcadeTexture::ArcadeTexture(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

ArcadeColor32 ArcadeTexture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void ArcadeTexture::SetPixel(int x, int y, ArcadeColor32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

void ArcadeTexture::Fill(ArcadeColor32 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

void ArcadeTexture::Apply() {
  applied_ = pixels_;
  ++applyCount_;
}

ArcadeColor32 ArcadeTexture::GetAppliedPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || applied_.empty()) return {};
  return applied_[static_cast<std::size_t>(y) * width_ + x];
}
