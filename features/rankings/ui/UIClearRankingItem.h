#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "features/rankings/ui/UIRankingPlaceItem.h"

namespace KVNF {
class RankingInfo;
}
namespace engine {
class RichTextLabel;
class Transform;
class UiMaterial;
}  // namespace engine

// One entry of the ordeal's clear ranking: the place with its grade, the
// guild's dimension, the guild and its clear time. An entry without a
// record, without its guild part or without a place (logged) shows "-"
// everywhere. Guild names are shown as plain text.
class UIClearRankingItem : public UIRankingPlaceItem {
 public:
  static UIClearRankingItem* Build(engine::Transform* parent, const char* name, float x, float y);

  void SetClearRank(const KVNF::RankingInfo* info);
  void Init();
  // The four labels, in order: place, dimension, guild, clear time.
  std::string Text() const;
  engine::Color DimensionColor() const;

  engine::Ref<engine::RichTextLabel> _dimensionLabel, _guildLabel, _clearTimeLabel;
  // Index 0 for places 0 to 2, index 1 for the rest.
  std::array<engine::Color, 2> DimensionTextRankColors = NumTextRankColors;
  std::array<engine::Color, 2> NameTextRankColors = NumTextRankColors;
  // The dimension's and the name's font materials by the same index; a
  // pair is used only whole. The name's pair is not applied to the guild.
  std::vector<engine::Ref<engine::UiMaterial>> DimensionRankRichTextMaterial, NameRankRichTextMaterial;
};
