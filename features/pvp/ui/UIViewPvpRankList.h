#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/pvp_ranking.pb.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::PVP {

// The PvP window's flat ranking list: one row per entry (place, name,
// level, grade, rating and wins in a row), or the season's state when the
// list is empty. Entries beyond the rows are not shown. Player names are
// shown as plain text.
class UIViewPvpRankList : public engine::Behaviour {
 public:
  static constexpr int kRows = 8;
  static UIViewPvpRankList* Build(engine::Transform* parent, const char* name, float x, float y);

  // The grade shown for an entry without its own.
  void Set(int status, std::vector<KVNF::RankingInfo> list, int defaultGrade);
  const std::vector<KVNF::RankingInfo>& List() const { return _list; }
  // The row's text (empty for a hidden row).
  std::string RowText(int index) const;
  // The notice key of an empty list by the season's state; none for a
  // state without one.
  static const char* SeasonStateKey(int status);
  // "-" below place 1, else the localised "place {0}".
  static std::string PlaceText(std::int64_t place);

  engine::Ref<engine::SceneObject> _stateBlock;
  engine::Ref<engine::RichTextLabel> _stateLabel;
  std::vector<engine::Ref<engine::RichTextLabel>> _rows;

 private:
  std::vector<KVNF::RankingInfo> _list;
};

}  // namespace UI::PVP
