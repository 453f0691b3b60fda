#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/dungeons/maze/DungeonGroupPageInfo.h"
#include "features/dungeons/maze/DungeonSelectCardPool.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"
#include "util/SingleInstance.h"

namespace engine {
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

class UIDungeonSelectItem;
class UIDungeonSelectItemLoader;
class UIInstantMazePanel;

// The dungeon selection screen: the dungeon groups of one group page as a
// horizontal list of cards, from the page-group rows in page order, with
// the season data of the server's group list. The entrance of a card
// announces its entry on DungeonSelected (a closed content says why in
// the top message bar instead). Each card is an instance of the template
// its row's background names, kept in a pool per template under the pool
// container; hiding the screen destroys the pooled cards.
class UIDungeonSelect : public UIWindow {
 public:
  using DungeonGroupPageInfo = ::DungeonGroupPageInfo;

  static UIDungeonSelect* Build(engine::Transform* parent);
  // The screen last shown; none once it is gone.
  static UIDungeonSelect* Get() { return SingleInstance<UIDungeonSelect>::Get(); }

  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _cardTemplate, _noticeObject, _poolContainer;
  engine::Ref<engine::RichTextLabel> _infoLabel;

  UIDungeonSelect();
  ~UIDungeonSelect() override;

  // A chosen dungeon card's entry; the maze screen observes it.
  engine::Event<const DungeonGroupPageInfo&> DungeonSelected;
  void Show(int groupPage);
  void Hide();
  // Keeps the entry as the one touched last and announces it.
  void OnClickDungeon(const DungeonGroupPageInfo& entry);
  const std::vector<DungeonGroupPageInfo>& DungeonInfoList() const { return _dungeonInfoList; }
  // The entry touched last; none before the first touch.
  const std::optional<DungeonGroupPageInfo>& CurDungeonInfo() const { return _curDungeonInfo; }
  // The group page shown last (1 before the first showing).
  int CurGroupPage() const { return _curGroupPage; }
  // The maze panel's default instance, kept once found; none while there is none.
  UIInstantMazePanel* GetInstantMazePanel();
  // The card shown for an entry; none while it is out of view.
  UIDungeonSelectItem* Card(int index);
  // The list cell showing an entry; none while it is out of view.
  UIDungeonSelectItemLoader* Cell(int index);
  DungeonSelectCardPool& Pool() { return _pool; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Init();
  void MakeList();
  void RefreshList();
  void UpdateDungeonItem(int index, UIDungeonSelectItemLoader* cell);

  bool _isInit = false;
  int _curGroupPage = 1;
  std::vector<DungeonGroupPageInfo> _dungeonInfoList;
  std::optional<DungeonGroupPageInfo> _curDungeonInfo;
  engine::Ref<UIInstantMazePanel> _uiInstantMazePanel;
  std::unique_ptr<UICommonScrollView<UIDungeonSelectItemLoader>> _uiDungeonSelectList;
  DungeonSelectCardPool _pool;
};
