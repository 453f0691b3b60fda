#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class MirelActor;
namespace engine {
class Button;
class RecyclingListItem;
class RecyclingListView;
class SceneObject;
class Text;
}  // namespace engine

// The NPCs the player can walk to, ordered by importance (shops first, then
// by their leading quest), with icon, name, ability and quest marks. A tap
// walks there, or runs the NPC's completable quest automatically; a second
// tap on the selected entry stops the walk. In play it lists the NPCs
// around; on the world map, the NPC records of the shown area.
class UINpcLocationPanel : public engine::Behaviour {
 public:
  enum class QuestHUDShowType : int { InGame = 0, Worldmap = 1 };
  static constexpr int kAutoQuestAction = 5;

  struct NpcData {
    std::string quest_tab;
    int quest_status = 0;
    std::string quest_id;
    int sort_key = 0;
    int actorKey = 0;
    std::string actor_guid;
    std::string klass;
    std::string name;
    std::string spriteIcon;
    std::string abilityStr;
    engine::Vector3 pos;
  };

  // The panel's parts under `root`, with the widgets it looks up.
  static UINpcLocationPanel* Build(engine::SceneObject& root);
  // The panel made last, none once it is gone.
  static UINpcLocationPanel* uiNpcLocationPanel();

  void Show(QuestHUDShowType showType);
  void Hide();
  void UpdateNpcList();
  void OnClickedSelectedBar() { UpdateNpcList(); }
  void UpdateUI();
  void ClearList();
  void ClearNPCListUI();
  void DeselectedImageAll();
  void SetShowFastMoveToUnion(bool isShow);
  void OnClickedNpcListItem(const std::string& npcGuid);
  void OnClickUnionFastMoveBtn();

  const std::vector<NpcData>& NpcDatas() const { return lstNpcDatas; }
  const std::string& SelectedNpcInstanceGuid() const { return _selectedNpcInstanceGuid; }

  engine::Ref<engine::RecyclingListView> _scrollListView;
  engine::Ref<engine::SceneObject> acFastMoveObj;
  engine::Ref<engine::Button> _fastMoveUnionBtn;
  engine::Ref<engine::Text> _fastMoveUnionBtnText;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void CollectInGame();
  void CollectWorldmap();
  void AddFromMenu(NpcData& data, const std::string& actorType);
  void RankEntries();
  void UpdateNpcListUI();
  void OnItemUpdate(engine::RecyclingListItem& item, int index);
  const NpcData* Find(const std::string& guid) const;

  QuestHUDShowType _showType = QuestHUDShowType::InGame;
  std::vector<NpcData> lstNpcDatas;
  std::string _selectedNpcInstanceGuid;
  // The quest store's update listener while the panel is enabled (0: none).
  std::uint64_t _questUpdateListen = 0;
};
