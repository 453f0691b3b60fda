#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/dungeons/maze/DungeonGroupPageInfo.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

class UIDungeonSelectItem;

// The dungeon selection screen: the dungeon groups of one group page as a
// horizontal list of cards, from the page-group rows in page order, with
// the season data of the server's group list. The entrance of a card
// raises the select event with its entry (a closed content says why in
// the top message bar instead).
class UIDungeonSelect : public engine::Behaviour {
 public:
  using DungeonGroupPageInfo = ::DungeonGroupPageInfo;
  using SelectEvent = std::function<void(const DungeonGroupPageInfo&)>;

  static UIDungeonSelect* Build(engine::Transform* parent);

  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _cardTemplate, _noticeObject;
  engine::Ref<engine::RichTextLabel> _infoLabel;

  UIDungeonSelect();
  ~UIDungeonSelect() override;

  void SetSelectEvent(SelectEvent onSelect) { _onSelectEvent = std::move(onSelect); }
  void Show(int groupPage);
  void Hide();
  void OnClickDungeon(std::size_t index);
  const std::vector<DungeonGroupPageInfo>& DungeonInfoList() const { return _dungeonInfoList; }
  // The card shown for an entry; none while it is out of view.
  UIDungeonSelectItem* Card(int index);

 protected:
  void Awake() override;

 private:
  void Init();
  void MakeList();
  void RefreshList();
  void UpdateDungeonItem(int index, UIDungeonSelectItem* card);

  bool _isInit = false;
  int _curGroupPage = 1;
  std::vector<DungeonGroupPageInfo> _dungeonInfoList;
  std::unique_ptr<UICommonScrollView<UIDungeonSelectItem>> _uiDungeonSelectList;
  SelectEvent _onSelectEvent;
};
