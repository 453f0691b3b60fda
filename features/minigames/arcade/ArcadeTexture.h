#pragma once

#include <cstddef>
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
    return appliedSize_ == 0 ? nullptr : applied() + static_cast<std::size_t>(y) * width_;
  }
  ArcadeColor32* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

  // A run of pixels of row y of the applied copy that are not clear: all
  // opaque (alpha 255) or all partly clear; clear pixels lie between runs.
  struct Run {
    int start;
    int length;
    bool opaque;
  };
  // The runs of the applied copy's rows (from the bottom), left to right;
  // none before the first Apply. Made once for each Apply, when first asked
  // for.
  struct RunTable {
    const Run* runs = nullptr;
    // Row y's runs are runs[rowStarts[y]] up to runs[rowStarts[y + 1]].
    const std::size_t* rowStarts = nullptr;
    explicit operator bool() const { return rowStarts != nullptr; }
  };
  RunTable AppliedRuns() const {
    if (appliedSize_ == 0 || appliedSize_ != static_cast<std::size_t>(width_) * height_) return {};
    if (runsOf_ != applyCount_) MakeRuns();
    return {runs_.data(), rowRuns_.data()};
  }

 private:
  int width_;
  int height_;
  const ArcadeColor32* applied() const { return appliedStore_.data() + appliedAt_; }

  std::vector<ArcadeColor32> pixels_;
  // The applied copy: appliedSize_ pixels from appliedAt_ on. The copy is
  // placed half a page away from the pixels' own place in a page: a block
  // copy whose target lies just past its source modulo 4 KiB (two pictures
  // of one size allocated one after the other) runs many times slower on
  // some processors, and the game screen is applied every frame.
  std::vector<ArcadeColor32> appliedStore_;
  std::size_t appliedAt_ = 0;
  std::size_t appliedSize_ = 0;
  int applyCount_ = 0;
  // The applied copy's runs, row by row (rowRuns_[y] is row y's first), and
  // the Apply they were made for.
  void MakeRuns() const;
  mutable std::vector<Run> runs_;
  mutable std::vector<std::size_t> rowRuns_;
  mutable int runsOf_ = 0;
};
