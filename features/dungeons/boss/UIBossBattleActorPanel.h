#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/dungeons/boss/UIBossBattleListItem.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class ScrollRect;
class SceneObject;
}  // namespace engine
namespace KVNF {
class PCControlFixActor;
class PCControlTTowerDungeon;
}  // namespace KVNF

// The list of a tower boss fight's participants inside the minimap HUD:
// the bosses (the capsule's fixed actors) first, then the fighting
// players, each row with its number, level, name, HP bar and icons. The
// rows follow the listed actors' HP changes while the panel is shown; the
// panel listens beside any other listener of those actors. The component
// lives on the minimap's battle panel object (made there on first use).
// Main thread only.
class UIBossBattleActorPanel : public UIWindow, public ISubLayerUIContents {
 public:
  static constexpr const char* kRowTemplate = "UIListItem";
  static constexpr int kFirstItemCount = 10;
  static UIBossBattleActorPanel* Of(engine::SceneObject& panel);

  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _rowTemplate;
  // The row that shows the selection frame; the client never chooses one.
  std::int64_t SelectedInstanceId = 0;
  // The row of SelectedInstanceId as last drawn; none while no shown row
  // holds that actor.
  engine::Ref<UIBossBattleListItem> SelectedItem;

  void SetDungeonPlayerStatus(const KVNF::PCControlTTowerDungeon* state);
  void SetDungeonBossStatus(const std::vector<KVNF::PCControlFixActor>& fixActors);
  void ResetDungeonPlayerData();
  void Show();
  void Hide() override;
  bool IsShow() const override;
  void OnEventChangeHpListener(std::int64_t instanceId, std::int64_t prev, std::int64_t cur, std::int64_t max);

  const std::vector<std::int64_t>& ActorList() const { return _bossBattleActorList; }
  bool IsExistBoss() const { return _isExistBoss; }
  // The row shown for a list position, when it is in view.
  UIBossBattleListItem* Row(int position) { return _scrollListView ? _scrollListView->Get(position) : nullptr; }
  int DisplayNumber(int position) const { return _isExistBoss ? position : position + 1; }
  bool IsListening(std::int64_t instanceId) const { return _hpListens.count(instanceId) > 0; }

 protected:
  // While enabled the panel follows the local player's target changes.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  using List = UICommonScrollView<UIBossBattleListItem>;

  static void Fill(std::vector<std::int64_t>& entries, const std::vector<std::int64_t>& ids);
  void SetActorListFromDictionary();
  void Refresh();
  void FillRow(int position, UIBossBattleListItem* row);
  void Listen(std::int64_t instanceId);
  void StopListening(std::int64_t instanceId);
  void OnChangeSelectedTarget(std::int64_t selected);

  std::unique_ptr<List> _scrollListView;
  std::vector<std::int64_t> _bossBattleActorList;
  std::vector<std::int64_t> _bossBattleBossActorDic;
  std::vector<std::int64_t> _bossBattlePCActorDic;
  std::map<std::int64_t, std::uint64_t> _hpListens;
  bool _isExistBoss = false;
  engine::EventToken _targetToken;
};
