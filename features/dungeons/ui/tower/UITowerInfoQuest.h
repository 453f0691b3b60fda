#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/dungeons/ui/tower/UITowerInfoQuestCell.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Transform;
}  // namespace engine

// The tower information's missions: the "keep" quests of the player's
// dungeon quest list, completable first and completed last (list order
// within a status). Quests whose rewards are not cached yet are asked for
// first; the answer refreshes the list, as do quest update pushes while the
// view is enabled. Main thread only.
class UITowerInfoQuest : public engine::Behaviour {
 public:
  static constexpr const char* kKeepQuestType = "keep";
  static constexpr int kFirstRows = 10;
  // One listed quest (the quest screens' row data of a quest).
  struct RowData {
    int sort = 0;
    std::string quest_id;
    int status = 1;
  };
  static UITowerInfoQuest* Build(engine::Transform* parent);

  engine::Ref<engine::RichTextLabel> richTextLabelQuestTabTitle, richTextLabelQuestEmpty;
  engine::Ref<engine::ScrollRect> scrollRectQuestScrollView;
  engine::Ref<engine::SceneObject> sceneObjectUiquestinfopanelrowitem, sceneObjectEmptyquest;

  UITowerInfoQuest();
  ~UITowerInfoQuest() override;

  void SetQuestData();
  void SetQuestInfo() { SetQuestData(); }
  void RefreshQuestList();
  const std::vector<RowData>& QuestDataList() const { return questDataList; }
  // The cell shown for a list position, when it is in view.
  engine::SceneObject* Row(int position);
  // The sort weight of a quest status: completable first, completed last.
  static int StatusWeight(int status);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  using List = UICommonScrollView<UITowerInfoQuestCell>;
  void FillRow(int index, UITowerInfoQuestCell* cell);

  int questListCount = 0;
  std::vector<RowData> questDataList;
  std::vector<std::string> noRewardQuestIdList;
  // The quests whose rewards were asked for since the list was built: each
  // is asked once, so an answer that lacks one does not ask again.
  std::vector<std::string> askedRewardQuestIds_;
  bool _waitingRewards = false;
  std::unique_ptr<List> _list;
  std::uint64_t refreshListen_ = 0;
};
