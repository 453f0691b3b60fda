/*
 * Turns a fuzzer's bytes into screen layout items, writes them out as JSON, reads that back and
 * aborts if the two lists differ. Input that gives no items returns 0, so the caller can tell it
 * from input that got further.
 */
#include "engine/render/soft/fuzz/ScreenLayoutFuzzHarness.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/soft/ScreenLayout.h"
#include "engine/testing/FuzzCheck.h"

namespace {

using engine::ScreenLayout;
using engine::testing::FuzzCheck;

bool Finite(const ScreenLayout::Item& i) {
  return std::isfinite(i.box.x) && std::isfinite(i.box.y) && std::isfinite(i.box.width) && std::isfinite(i.box.height);
}

// ToJson keeps the text, fit and sprite fields only for the kinds that use
// them.
bool Same(const ScreenLayout::Item& a, const ScreenLayout::Item& b) {
  const bool text = a.kind == "plate" || a.kind == "text";
  return a.path == b.path && a.kind == b.kind && a.box.x == b.box.x && a.box.y == b.box.y &&
         a.box.width == b.box.width && a.box.height == b.box.height && (!text || a.text == b.text) &&
         (a.kind != "text" || a.textFits == b.textFits) &&
         (a.kind != "image" || (a.sprite == b.sprite && a.spritePixels == b.spritePixels));
}

}  // namespace

std::size_t ScreenLayoutFuzzOne(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<ScreenLayout::Item> items = ScreenLayout::FromJson(text);
  if (items.empty()) return 0;
  // JSON has no number for infinity or NaN, so such a box could not survive being written. The
  // input still counts as accepted.
  if (!std::all_of(items.begin(), items.end(), Finite)) return 1;
  const std::vector<ScreenLayout::Item> again = ScreenLayout::FromJson(ScreenLayout::ToJson(items));
  // Aborts on a different count, which also keeps again[i] in range in the loop below.
  FuzzCheck(again.size() == items.size(), "a written layout reads back whole");
  for (std::size_t i = 0; i < items.size(); ++i) FuzzCheck(Same(items[i], again[i]), "a written item reads back the same");
  return 1;
}
