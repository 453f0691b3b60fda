/*
 * Turns bracketed text into a mesh without the brackets and into one hit box per bracket pair.
 * Rebuilding the mesh strips the markers, lays out the remaining text, emits its quads and then
 * derives the boxes from the same layout. A click only reads the boxes left by the last rebuild,
 * so they match the text as it was then laid out.
 */
#include "ui/widgets/controls/TextCustom.h"

#include <array>
#include <string>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/VertexHelper.h"

void TextCustom::Bounds2D::AddPoint(engine::Vector2 point) {
  // The four tests are independent because the first point has to set both min and max of a box
  // that starts inverted at infinity.
  if (point.x < min.x) min.x = point.x;
  if (point.y < min.y) min.y = point.y;
  if (point.x > max.x) max.x = point.x;
  if (point.y > max.y) max.y = point.y;
}

bool TextCustom::Bounds2D::Inside(engine::Vector2 point) const {
  return point.x > min.x && point.x < max.x && point.y > min.y && point.y < max.y;
}

void TextCustom::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  if (!font()) return;
  // The markers, counted in the text without brackets.
  std::vector<int> markers;
  std::string plain;
  for (char c : text()) {
    if (c == '[' || c == ']') {
      // A marker holds the index of the next kept character. "Go [here] or [there]" gives 3, 7, 11
      // and 16. Opening and closing brackets are stored alike, so pairing goes by order alone.
      markers.push_back(static_cast<int>(plain.size()));
      continue;
    }
    plain.push_back(c);
  }
  engine::RectTransform* rect = engine::RectTransform::Of(sceneObject());
  const engine::Vector2 extents = rect ? rect->rect().size() : engine::Vector2{0, 0};
  engine::TextGenerator generator;
  generator.Populate(plain, GetGenerationSettings(extents));
  const std::vector<engine::UIVertex>& verts = generator.verts();
  const float unit = 1.0f / pixelsPerUnit();
  if (verts.size() > 4) {
    const engine::Vector2 first{verts[0].position.x * unit, verts[0].position.y * unit};
    const engine::Vector2 rounded = PixelAdjustPoint(first);
    // Only the first vertex is rounded to a pixel, and its offset moves the whole text, which
    // keeps the spacing between characters unchanged.
    const engine::Vector2 offset{rounded.x - first.x, rounded.y - first.y};
    const bool shift = offset.x != 0.0f || offset.y != 0.0f;
    const std::size_t used = verts.size() - 4;  // the cursor entry's quad is not drawn
    // With 16 characters there are 68 vertices; 64 are used and 16 quads are added.
    for (std::size_t q = 0; q + 3 < used; q += 4) {
      std::array<engine::UIVertex, 4> quad;
      for (std::size_t k = 0; k < 4; ++k) {
        quad[k] = verts[q + k];
        quad[k].position = quad[k].position * unit;
        if (shift) {
          quad[k].position.x += offset.x;
          quad[k].position.y += offset.y;
        }
      }
      vh.AddUIVertexQuad(quad);
    }
  }
  // One box per pair of markers: from the start character's cursor to the
  // end character's cursor a line lower.
  _bounds.clear();
  const std::vector<engine::UICharInfo>& chars = generator.characters();
  const std::vector<engine::UILineInfo>& lines = generator.lines();
  // Steps by two and needs a partner, so a last odd marker is ignored.
  for (std::size_t i = 0; i + 1 < markers.size(); i += 2) {
    const auto start = static_cast<std::size_t>(markers[i]);
    const auto end = static_cast<std::size_t>(markers[i + 1]);
    // A closing marker at the very end equals the text length, and is usable because the layout
    // has a cursor entry after the last character.
    if (start >= chars.size() || end >= chars.size()) continue;
    const float lineHeight = lines.empty() ? fontSize() : lines.front().height;
    Bounds2D box;
    box.AddPoint(chars[start].cursorPos);
    box.AddPoint({chars[end].cursorPos.x, chars[end].cursorPos.y - lineHeight});
    _bounds.push_back(box);
  }
}

void TextCustom::OnPointerClick(engine::PointerEventData& eventData) {
  _lastClickHits = 0;
  engine::RectTransform* rect = engine::RectTransform::Of(sceneObject());
  for (const Bounds2D& box : _bounds) {
    engine::Vector2 local;
    // A box is skipped when the screen point can't be projected onto the label's plane.
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position,
                                                                          eventData.pressEventCamera(), local))
      continue;
    if (box.Inside(local)) ++_lastClickHits;
  }
}
