#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "ui/framework/UIWindow.h"
#include "ui/widgets/controls/UICommonLoopListView.h"

class UIRankingItem;

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// What the ranking window's category views share: their own copy of the
// shown rank key's entries in a recycling list, the player's own entry in a
// fixed row below them, and paging through the window (30 entries at a
// time) once a released list that holds at least a page runs to its end.
// Each view fills its entries in its own way.
class UIRankingCategoryView : public UIWindow {
 public:
  static constexpr int PAGE_COUNT = 30;
  // The entries the list shows at once.
  static constexpr int kRows = 7;

  // The window hands over the rank key's entries on every answer.
  void SetRankingInfo(int rankKey, const std::vector<KVNF::RankingInfo>* rankData);
  virtual void SetRankingItem(const KVNF::RankingInfo* info, UIRankingItem& target) = 0;
  void Hide();

  void ScrollTo(int firstEntry);
  void OnBeginDrag() { _refreshBlock = true; }
  void OnEndDrag() { _refreshBlock = false; }
  void OnValueChangedRankingScrollRect(bool atEnd);
  void OnScrollChanged(float verticalPosition) { OnValueChangedRankingScrollRect(verticalPosition <= 0); }

  // The player summary closed to whisper: the message boxes and the
  // contents over the field make way for the chat.
  static void OnCloseFriendSimpleInfoPopup(bool isWhisper);

  int SelectedRankKey() const { return _selectedRankKey; }
  const std::vector<KVNF::RankingInfo>& Entries() const { return _list; }
  // The row showing entry i; null while it is out of view.
  UIRankingItem* Row(int i) const;
  UIRankingItem* MyRow() const { return _myRow.Get(); }

  engine::Ref<engine::RichTextLabel> _nameCaption;
  engine::Ref<engine::SceneObject> _viewport;
  engine::Ref<UIRankingItem> _myRow;
  engine::Ref<UICommonLoopListView> _uiRankingScrollView;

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
    view->_uiRankingScrollView = UICommonLoopListView::Make(*view->_viewport.Get(), "UIRankingItem", [](engine::Transform* p) {
      engine::SceneObject* row = Item::Build(p, "UIRankingItem", 0, 0)->sceneObject();
      row->template AddComponent<engine::RecyclingListItem>();
      return row;
    });
    return view;
  }
  // The player's summary: the character saved with the record when it
  // carries one, else the live lookup.
  static void ShowUserSummary(const KVNF::RankingInfo& info);
  static void ShowLiveUserSummary(const KVNF::RankingInfo& info);
  static void ShowSavedUserSummary(const KVNF::RankingInfo& info);

 protected:
  void Awake() override;

 private:
  void AdoptParts(engine::SceneObject& frame, int nameTitle);
  void FillRows();

  int _selectedRankKey = 0;
  std::vector<KVNF::RankingInfo> _list;
  bool _refreshBlock = true;
};
