/*
 * Keeps two copies of a picture: the pixels being edited, and the applied copy that Apply takes of
 * them for drawing, so edits do not reach GetAppliedPixel until the next Apply. MakeRuns sorts the
 * applied copy's rows into opaque and partly clear runs and notes the apply count, by which
 * AppliedRuns knows when they are out of date.
 */
#include "features/minigames/arcade/ArcadeTexture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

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
  constexpr std::uintptr_t kPage = 4096;
  const std::size_t n = pixels_.size();
  // Small pictures copy quickly wherever they lie.
  const bool placed = n * sizeof(ArcadeColor32) >= kPage;
  // The spare page is 4096 / 4 = 1024 pixels, enough for the offset below, which is at most 1023.
  const std::size_t store = placed ? n + kPage / sizeof(ArcadeColor32) : n;
  if (appliedStore_.size() != store) appliedStore_.assign(store, ArcadeColor32{});
  appliedAt_ = 0;
  if (placed) {
    const auto from = reinterpret_cast<std::uintptr_t>(pixels_.data());
    const auto base = reinterpret_cast<std::uintptr_t>(appliedStore_.data());
    // With pixels_ 256 bytes into its page and the store 16 bytes into its own, this is (256 +
    // 2048 - 16) / 4 = 572 pixels. A negative difference wraps harmlessly, as 4096 divides the
    // unsigned range.
    appliedAt_ = ((from + kPage / 2 - base) % kPage) / sizeof(ArcadeColor32);
  }
  std::copy(pixels_.begin(), pixels_.end(), appliedStore_.begin() + static_cast<std::ptrdiff_t>(appliedAt_));
  appliedSize_ = n;
  ++applyCount_;
}

ArcadeColor32 ArcadeTexture::GetAppliedPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || appliedSize_ == 0) return {};
  return applied()[static_cast<std::size_t>(y) * width_ + x];
}

void ArcadeTexture::MakeRuns() const {
  runs_.clear();
  // The extra entry gives the last row an end too, since a row ends where the next one starts.
  rowRuns_.assign(static_cast<std::size_t>(height_) + 1, 0);
  for (int y = 0; y < height_; ++y) {
    rowRuns_[y] = runs_.size();
    const ArcadeColor32* row = applied() + static_cast<std::size_t>(y) * width_;
    for (int x = 0; x < width_;) {
      const std::uint8_t a = row[x].a;
      int end = x + 1;
      if (a == 0) {
        while (end < width_ && row[end].a == 0) ++end;
      } else {
        // Alphas 0, 255, 255, 128, 90, 0 give the runs {1, 2, true} and {3, 2, false}.
        const bool opaque = a == 255;
        while (end < width_ && row[end].a != 0 && (row[end].a == 255) == opaque) ++end;
        runs_.push_back({x, end - x, opaque});
      }
      x = end;
    }
  }
  rowRuns_[height_] = runs_.size();
  runsOf_ = applyCount_;
}
