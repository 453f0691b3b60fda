/*
 * Turns lines of numbers into frame placements and writes them to rect frames. ApplyAll takes the
 * lines in order, reading, finding and placing one frame before it looks at the next. Parse does
 * the reading and ApplyTo the placing, so a layout built in code with At or Fill ends up in the
 * same setters.
 */
#include "engine/ui/RectLayout.h"

#include <charconv>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/PathLines.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Reads numbers until the text ends or one fails to read or is out of range, which clears ok.
// Blanks are skipped by hand because from_chars does not skip them. Empty text is ok with no
// numbers; Parse then rejects it by the count.
std::vector<float> Numbers(std::string_view text, bool& ok) {
  std::vector<float> out;
  ok = true;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    if (at >= text.size()) break;
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (ec != std::errc()) {
      ok = false;
      return out;
    }
    out.push_back(value);
    at = static_cast<std::size_t>(end - text.data());
  }
  return out;
}

}  // namespace

RectLayout RectLayout::At(Vector2 anchor, Vector2 position, Vector2 size) {
  RectLayout l;
  l.anchorMin = l.anchorMax = l.pivot = anchor;
  l.position = position;
  l.size = size;
  return l;
}

RectLayout RectLayout::Fill(float inset) {
  RectLayout l;
  l.anchorMin = {0.0f, 0.0f};
  l.anchorMax = {1.0f, 1.0f};
  l.position = {};
  // An inset of 10 gives a size delta of -20, and the centred default pivot splits that into 10 at
  // each edge.
  l.size = {-2.0f * inset, -2.0f * inset};
  return l;
}

std::optional<RectLayout> RectLayout::Parse(std::string_view text) {
  bool ok = false;
  const std::vector<float> n = Numbers(text, ok);
  if (!ok || (n.size() != 10 && n.size() != 11)) return std::nullopt;
  RectLayout l;
  l.anchorMin = {n[0], n[1]};
  l.anchorMax = {n[2], n[3]};
  l.pivot = {n[4], n[5]};
  l.position = {n[6], n[7]};
  l.size = {n[8], n[9]};
  // The fraction is cut off: 2.7 becomes 2.
  if (n.size() == 11) l.order = static_cast<int>(n[10]);
  return l;
}

void RectLayout::ApplyTo(RectTransform& rect) const {
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  // Without an order the frame keeps its place among its siblings.
  if (order) rect.SetSiblingIndex(*order);
}

void RectLayout::ApplyToFrameOf(const SceneObject* object) const {
  if (RectTransform* rect = RectTransform::Of(object)) ApplyTo(*rect);
}

void RectLayout::ApplyToFrameOf(const Component* component) const {
  if (RectTransform* rect = RectTransform::Of(component)) ApplyTo(*rect);
}

bool RectLayout::ApplyAll(Transform& root, std::string_view layout, std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  for (const PathLines::Line& line : PathLines::Split(layout)) {
    if (!line.hasValue) return fail("layout line \"" + line.text + "\" names no frame");
    const std::optional<RectLayout> place = Parse(line.value);
    if (!place) return fail("layout of \"" + line.path + "\" is not ten or eleven numbers");
    Transform* target = line.path == "." ? &root : root.Find(line.path);
    // The cast gives null for a null target too, so a path that finds nothing and one that finds a
    // plain Transform end in the same error.
    auto* rect = dynamic_cast<RectTransform*>(target);
    if (!rect) return fail("layout names \"" + line.path + "\", which is no rect frame of the template");
    place->ApplyTo(*rect);
  }
  return true;
}

}  // namespace engine
