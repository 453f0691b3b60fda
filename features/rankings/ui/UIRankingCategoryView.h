#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "net/connector/records/pvp_ranking.pb.h"

class UIRankingItem;

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// What the ranking window's category views share: their own copy of the
// shown rank key's entries behind a few rows, the player's own entry in a
// fixed row below them, and paging through the window (30 entries at a
// time) once a released list that holds at least a page runs to its end.
// Each view fills its entries in its own way.
class UIRankingCategoryView : public engine::Behaviour {
 public:
  static constexpr int PAGE_COUNT = 30;
  static constexpr int kRows = 7;

  // The window hands over the rank key's entries on every answer.
  void SetRankingInfo(int rankKey, const std::vector<KVNF::RankingInfo>* rankData);
  virtual void SetRankingItem(const KVNF::RankingInfo* info, UIRankingItem& target) = 0;
  void Hide();

  void ScrollTo(int firstEntry);
  void OnBeginDrag() { _refreshBlock = true; }
  void OnEndDrag() { _refreshBlock = false; }
  void OnValueChangedRankingScrollRect(bool atEnd);

  int SelectedRankKey() const { return _selectedRankKey; }
  const std::vector<KVNF::RankingInfo>& Entries() const { return _list; }
  UIRankingItem* Row(int i) const;
  UIRankingItem* MyRow() const { return _myRow.Get(); }

  engine::Ref<engine::RichTextLabel> _nameCaption;
  engine::Ref<engine::SceneObject> _viewport;
  engine::Ref<UIRankingItem> _myRow;
  std::vector<engine::Ref<UIRankingItem>> _rows;

 protected:
  // The view's frame with its column titles (their keys, left to right).
  static engine::SceneObject* MakeFrame(engine::Transform* parent, const char* name,
                                        const std::vector<const char*>& titles);
  template <class View, class Item>
  static View* BuildView(engine::Transform* parent, const char* name, const std::vector<const char*>& titles,
                         int nameTitle = 2) {
    engine::SceneObject* frame = MakeFrame(parent, name, titles);
    View* view = frame->AddComponent<View>();
    view->_myRow = Item::Build(frame->transform(), "_myRow", 0, -270);
    view->AdoptParts(*frame, nameTitle);
    for (int i = 0; i < kRows; ++i) {
      const std::string row = "_row" + std::to_string(i);
      view->_rows.emplace_back(Item::Build(view->_viewport->transform(), row.c_str(), 0, 156.0f - 52 * i));
    }
    return view;
  }
  // The player's summary: the live lookup of the user.
  static void ShowUserSummary(const KVNF::RankingInfo& info);

 private:
  void AdoptParts(engine::SceneObject& frame, int nameTitle);
  void FillRows();

  int _selectedRankKey = 0;
  std::vector<KVNF::RankingInfo> _list;
  bool _refreshBlock = true;
  int _firstShown = 0;
};
