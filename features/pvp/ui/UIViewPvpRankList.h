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

class UICommonLoopListView;

namespace UI::PVP {

class UIViewPvpRankListItem;

// The PvP window's flat ranking list: a scrolling list of entries (see
// UIViewPvpRankListItem), or the season's state when the list is empty.
class UIViewPvpRankList : public engine::Behaviour {
 public:
  static UIViewPvpRankList* Build(engine::Transform* parent, const char* name, float x, float y);

  // The grade shown for an entry without its own.
  void Set(int status, std::vector<KVNF::RankingInfo> list, int defaultGrade);
  const std::vector<KVNF::RankingInfo>& List() const { return _list; }
  // The shown row of entry i; null while it is out of view.
  UIViewPvpRankListItem* Row(int index) const;
  // The shown row's text (empty for a row out of view).
  std::string RowText(int index) const;
  // The notice key of an empty list by the season's state; none for a
  // state without one.
  static const char* SeasonStateKey(int status);
  // "-" below place 1, else the localised "place {0}".
  static std::string PlaceText(std::int64_t place);

  engine::Ref<engine::SceneObject> _stateBlock;
  engine::Ref<engine::RichTextLabel> _stateLabel;
  engine::Ref<UICommonLoopListView> _rankList;

 private:
  std::vector<KVNF::RankingInfo> _list;
  int _defaultGrade = 0;
};

}  // namespace UI::PVP
