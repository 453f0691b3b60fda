#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/servants/ui/UIViewServantIcon.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class Button;
class Dropdown;
class ScrollRect;
class SceneObject;
class Text;
class Toggle;
}  // namespace engine

namespace Data::Servant {
class DataInformation;
class TargetInformation;
}  // namespace Data::Servant


// The servant management window's list of the player's own servants that
// pass the open servant filter window: summoned ones first, then by the
// sort choice (level, grade or rank, each with the other two after it) in
// the chosen direction (highest first at the start), then by actor key; a
// count label, and the summon and revive buttons of the selected servant.
// The filter button opens the filter window, whose changes redraw the list. Tapping another servant asks for its details, which
// select it. Each showing lists the owned servants anew and asks for the
// first one's details.
class UIViewServantList : public engine::Behaviour {
 public:
  static UIViewServantList* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Text> _countText, _emptyText, _reviveCostText;
  engine::Ref<engine::SceneObject> _listRoot, _cellTemplate;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::Button> _summonButton, _reviveButton, _filterButton;
  engine::Ref<engine::Dropdown> _sortDropdown;
  engine::Ref<engine::Toggle> _orderToggle;
  engine::Ref<engine::Text> _orderText;
  // 1 ascending, -1 descending: the multiplier of the sort choice's keys.
  int _ascendingDescending = -1;
  // 0 level, 1 grade, 2 rank.
  int _sortTypeNumber = 0;
  // Fires on every showing with whether the player owns no servant.
  engine::Event<bool> OwnedListShown;
  // Fires after a summon was sent (the window closes).
  engine::Event<> SummonSent;

  bool IsEmpty() const { return _owndServantList.empty(); }
  void RefreshViewList();
  const std::vector<std::shared_ptr<Data::Servant::DataInformation>>& ViewServantList() const {
    return _viewServantList;
  }
  // The bound card of a listed servant; none while it is out of view.
  UIViewServantIcon* Cell(int index) const;
  void OnClickSummonButton();
  void OnClickReviveButton();
  void OnClickFilterButton();
  void OnChangeSort(int sortTypeNumber);
  void OnChangeOrder(bool ascending);
  // Choosing a servant for the instant maze's waiting slot in place of
  // summoning; decided when the list is made.
  bool IsInstantMazeSelectMode() const { return _isInstantMazeSelectMode; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void MakeListView();
  void OnUpdateCell(int index, UIViewServantIcon* cell);
  void RefreshServant(Data::Servant::TargetInformation& target);
  void OnClickIcon(std::int32_t actorKey);
  std::int32_t SelectedActorKey() const;

  std::vector<std::shared_ptr<Data::Servant::DataInformation>> _owndServantList;
  std::vector<std::shared_ptr<Data::Servant::DataInformation>> _viewServantList;
  std::unique_ptr<UICommonScrollView<UIViewServantIcon>> _listView;
  engine::EventToken _token{};
  int _noticeToken = 0;
  bool _isInstantMazeSelectMode = false;
  // The servant chosen for the maze already (in maze mode), else summoned.
  bool IsPicked(const std::shared_ptr<Data::Servant::DataInformation>& servant) const;
};
