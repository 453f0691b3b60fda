/*
 * Adds a floor and a clear-time column to the base row and takes the base score column out of
 * view. Build appends the two labels to _extraLabels, and SetClearFloor finds them there by
 * position.
 */
#include "features/rankings/ui/UIRankingInstantMazeItem.h"

#include <string>

#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "ui/framework/UiParts.h"
#include "util/CountdownText.h"

UIRankingInstantMazeItem* UIRankingInstantMazeItem::Build(engine::Transform* parent, const char* name, float x,
                                                          float y) {
  UIRankingInstantMazeItem* item = UIRankingItem::BuildAs<UIRankingInstantMazeItem>(parent, name, x, y);
  engine::Transform* t = item->sceneObject()->transform();
  // The order is fixed: SetClearFloor reads index 0 as the floor and index 1 as the time.
  item->_extraLabels.emplace_back(UiParts::RichLabel(t, "_floorLabel", {90, 40}, {170, 0}, 18));
  item->_extraLabels.emplace_back(UiParts::RichLabel(t, "_timeLabel", {120, 40}, {300, 0}, 18));
  // The time column stands at the score's x of 300. The base fills still write the score text but
  // do not call Show on it again.
  UiParts::Show(item->_scoreLabel->sceneObject(), false);
  return item;
}

void UIRankingInstantMazeItem::SetClearFloor(const KVNF::RankInfinityInfo* info) {
  engine::RichTextLabel* floor = _extraLabels[0].Get();
  engine::RichTextLabel* time = _extraLabels[1].Get();
  // Dashes go in first, so a null record or a value below 1 leaves nothing of the previous entry.
  UiParts::SetText(floor, "-");
  UiParts::SetText(time, "-");
  if (!info) return;
  if (info->floor() >= 1) UiParts::SetText(floor, std::to_string(info->floor()));
  if (info->clear_time() >= 1) UiParts::SetText(time, CountdownText::Format(info->clear_time(), CountdownText::kHours));
}
