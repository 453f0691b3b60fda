#pragma once

#include <array>
#include <functional>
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

// One guild of an alliance ranking column: its place with its grade, its
// name as plain text and its contribution. A guild without a place (-1,
// or any place below 0, which is logged) shows "-" and a contribution of
// 0.
class UIRankingAllianceItem : public UIRankingPlaceItem {
 public:
  static UIRankingAllianceItem* Build(engine::Transform* parent, const char* name, float x, float y);

  void SetData(const KVNF::RankingInfo* info);
  void InitControl();
  void SetOnClickDetailButtonListener(std::function<void()> listener) { _onClickDetail = std::move(listener); }
  void OnClickDetailButton();
  // Place, guild and contribution, in order.
  std::string Text() const;

  engine::Ref<engine::RichTextLabel> _guildLabel, _contributionLabel;
  // Index 0 for places 0 to 2, index 1 for the rest.
  std::array<engine::Color, 2> GuildTextRankColors = NumTextRankColors;
  // The guild name's font materials by the same index; a reset takes the
  // first, a place takes its grade's from a whole pair only.
  std::vector<engine::Ref<engine::UiMaterial>> GuildRankRichTextMaterial;

 private:
  std::function<void()> _onClickDetail;
};
