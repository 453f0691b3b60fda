/*
 * Works out the local position of a bubble beside a target rectangle in a view. Place measures
 * both rectangles by their world corners, picks a side from the sort number and slides the bubble
 * along that side by the share that Ratio gives.
 */
#include "features/tutorials/overlay/DescriptionBubblePlacement.h"

#include <charconv>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

int DescriptionBubblePlacement::ParseSort(const std::string& sort) {
  int value = 0;
  const char* end = sort.data() + sort.size();
  const auto [ptr, ec] = std::from_chars(sort.data(), end, value);
  // Trailing characters count as no number, so "2a" gives Vertical. A number outside the enum,
  // such as 9, is passed on, and Place answers it with the origin.
  if (ec != std::errc() || ptr != end || sort.empty()) return static_cast<int>(Sort::Vertical);
  return value;
}

float DescriptionBubblePlacement::Ratio(float local, float viewSize, float targetSize) {
  const float span = viewSize - targetSize;
  if (local == 0.0f || span == 0.0f) return 0.0f;
  return local / span;
}

engine::Vector3 DescriptionBubblePlacement::Place(const engine::RectTransform& target,
                                                  const engine::RectTransform& view, engine::Vector2 bubbleSize,
                                                  int sort) {
  const auto tc = target.GetWorldCorners();
  const engine::Vector3 tSize = tc[2] - tc[0];
  const engine::Vector3 centre = tc[0] + tSize * 0.5f;
  const engine::Vector3 local = view.InverseTransformPoint(centre);
  const float lx = local.x, ly = local.y;
  const float tW = target.rect().width, tH = target.rect().height;
  const auto vc = view.GetWorldCorners();
  const engine::Vector3 vSize = vc[2] - vc[0];
  const engine::Vector3 vCentre = vc[0] + vSize * 0.5f;
  const float bW = bubbleSize.x, bH = bubbleSize.y;
  const float rx = Ratio(lx, vSize.x, tSize.x);
  const float ry = Ratio(ly, vSize.y, tSize.y);
  const bool left = centre.x < vCentre.x;
  const bool below = centre.y < vCentre.y;
  // A target in the left half gets its bubble on the right: lx -300, target width 100 and bubble
  // width 400 give -300 + 50 + 200 = -50.
  const float beside = left ? lx + tW / 2 + bW / 2 : lx - tW / 2 - bW / 2;
  const float aboveOrBelow = below ? ly + tH / 2 + bH / 2 : ly - tH / 2 - bH / 2;
  switch (static_cast<Sort>(sort)) {
    case Sort::Horizontal:
      return {beside, ly - bH * ry, 0};
    case Sort::Vertical:
      // In a view 1000 wide, a target 100 wide at lx 450 has rx 450 / 900 = 0.5, so a bubble 400
      // wide moves back by 200 to x 250.
      return {lx - bW * rx, aboveOrBelow, 0};
    case Sort::Diagonal:
      return {beside, aboveOrBelow, 0};
    case Sort::Left:
      return {lx + tW / 2 + bW / 2, ly - bH * ry, 0};
    case Sort::Right:
      return {lx - tW / 2 - bW / 2, ly - bH * ry, 0};
    case Sort::Top:
      return {lx - bW * rx, ly - tH / 2 - bH / 2, 0};
    case Sort::Bottom:
      return {lx - bW * rx, ly + tH / 2 + bH / 2, 0};
  }
  return {0, 0, 0};
}
