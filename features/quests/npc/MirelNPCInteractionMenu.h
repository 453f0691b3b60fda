#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/quests/npc/NPCInteractionMenuParam.h"
#include "services/WorldMapFace.h"

class GameActionMenuData;
class GameActorData;
class QuestManager;
struct MirelPendingActionMenu;

// The NPC interaction menu's controller: turns the NPC's action-menu row
// into menu buttons, collects the quests the NPC gives or takes, hands
// both to the menu view, zooms the camera onto the NPC and runs the
// ability behind a pressed button by its handler name, from a fixed table
// (a name with no handler is ignored). Instead of the menu it can run one
// ability at once: the row's first for a direct-menu row, or the one the
// server asked the character to perform at this NPC. Actors are named by
// instance id. The single instance is the one made last. Main thread only.
namespace KVNF {
class sc_ad_info_res;
class sc_summoned_monster_cure_res;
}

class MirelNPCInteractionMenu {
 public:
  using Params = std::vector<std::any>;
  using Handler = void (MirelNPCInteractionMenu::*)(const Params&);

  explicit MirelNPCInteractionMenu(QuestManager& manager);
  ~MirelNPCInteractionMenu();
  MirelNPCInteractionMenu(const MirelNPCInteractionMenu&) = delete;
  MirelNPCInteractionMenu& operator=(const MirelNPCInteractionMenu&) = delete;

  static MirelNPCInteractionMenu* GetDefault();

  bool IsShow() const;
  void Show(std::function<void()> onHideEvent, float showDelay);
  // Fills the menu for the NPC, or runs its direct action; the answer is
  // whether a direct action was taken.
  bool ShowUI(std::optional<std::int64_t> targetActor, bool isQuestStart);
  void HideUI();
  void Hide();
  void HideEvent();
  void ExcuteActionMenu(const GameActionMenuData* amData, std::optional<std::int64_t> actor,
                        const std::string& directAbility);
  void ShowDirectUI(bool useCloseNPCMenu, const GameActionMenuData* amData, std::optional<std::int64_t> actor,
                    const std::string& excuteAbility, std::optional<std::string> excuteParam1, int excuteParam2,
                    std::optional<std::string> excuteParam3, std::optional<std::string> excuteParam4);
  void DirectExcuteActionMenu(const std::string& directAbility, std::optional<std::string> directParam1,
                              int directParam2, std::optional<std::string> directParam3,
                              std::optional<std::string> directParam4);
  void SetActiveMainUI(bool value);
  bool IsCameraZoom() const;
  static void UIInteractionPushFromActionMenu(int event_type, int event_value, const std::string& event_str);

  // Invokes the handler of the ability; false for a name without one.
  bool Invoke(const std::string& ability, const Params& params);
  static const std::map<std::string, Handler>& Handlers();

  const NPCInteractionMenuParam& MenuParam() const { return _npcInteractionMenuParam; }
  int CurAmDataKey() const { return _curAmDataKey; }
  int ClickedNpcActorKey() const { return _clickedNpcActorKey; }

  // The ability handlers.
  void call_UI_pictorial(const Params& p);
  void call_UI_skill(const Params& p);
  void call_UI_housing(const Params& p);
  void call_UI_constellation(const Params& p);
  void call_UI_stamp(const Params& p);
  void call_shop(const Params& p);
  void call_colosseum_list(const Params& p);
  void call_movetry(const Params& p);
  void call_commondisplay_submit(const Params& p);
  void call_smStone(const Params& p);
  void call_smRevive(const Params& p);
  void call_noEffect(const Params& p);
  void call_equipEnchant(const Params& p);
  void call_instance_in(const Params& p);
  void call_houseinfo(const Params& p);
  void call_storage(const Params& p);
  void call_create(const Params& p);
  void call_quest_board(const Params& p);
  void call_UI_cashshop(const Params& p);
  void call_UI_mission(const Params& p);
  void call_UI_maze(const Params& p);
  void call_towerIn(const Params& p);
  void call_UI_bag(const Params& p);
  void call_preset(const Params& p);
  void call_UI_guardian(const Params& p);
  void call_UI_fusion(const Params& p);
  void call_UI_dungeon(const Params& p);
  void call_UI_PvP(const Params& p);
  void call_pvp(const Params& p);
  void call_dye(const Params& p);
  void call_UI_alliance(const Params& p);
  void call_roulette(const Params& p);
  void call_instance_out(const Params& p);
  void call_UI_exchange(const Params& p);
  void call_smRecover(const Params& p);
  void call_deathpenalty(const Params& p);
  static void ShowDeathPenaltyCure(std::int64_t npc, const KVNF::sc_ad_info_res& info);
  static constexpr const char* kDeathPenaltyPopupId = "deathPenalty";
  static constexpr int kDebuffQuery = 1, kDebuffCure = 2;
  // The tower stone the tower entry takes.
  static constexpr int kTowerEntryItemKey = 11;
  // The cure's price answer: the offer to cure, or why there is none; and
  // the cure's result.
  static void ShowUIPopup(const KVNF::sc_summoned_monster_cure_res& msg);
  static void ShowCureMonsterResultPopup(const KVNF::sc_summoned_monster_cure_res& msg);
  static constexpr int kCurePrice = 1, kCure = 2;

 private:
  struct DirectAction {
    std::string ability;
    std::optional<std::string> p1;
    int p2 = ActionMenuBtnParam::kNoSeasonType;
    std::optional<std::string> p3, p4;
    // Taken from the NPC's pick record: cleared there once it has run.
    bool fromPick = false;
  };
  void SetActionMenuParam(const GameActionMenuData* amData, std::optional<std::int64_t> actor);
  void ShowNPCInteractionMenuUI(const GameActionMenuData* amData, std::optional<std::int64_t> actor);
  std::optional<DirectAction> ChooseDirectAction(const GameActionMenuData* amData) const;
  // The player arrived at this NPC from an item source of the world map:
  // the source's shop or recipe list (or the NPC's first ability) runs at
  // once, and the visit is dropped.
  void ShowDirectUIForItemDrop(const GameActionMenuData* amData, const WorldMapFace::ItemDropVisit& visit);
  static DirectAction ItemDropAction(const GameActionMenuData* amData, const WorldMapFace::ItemDropVisit& visit);
  static std::optional<DirectAction> PendingDirectAction(const GameActionMenuData* amData,
                                                         const MirelPendingActionMenu& pending);
  void ChangeNPCCamera(bool isShow, bool isImmediately, float delayTime, std::function<void()> callback);
  void OnButtonPressed(const ActionMenuBtnParam& button, const Params& params);
  void PushMain(const std::string& panelType, const Params& args);
  // What a child panel does to the menu's main part: leaves it shown, hides
  // it until the child hides, or also plays the child window's slide.
  enum class ChildMainPart { Kept, Restored, RestoredWithAnimation };
  // A child of the menu with its arguments, titled with the pressed
  // button's label (the fourth ability parameter, when it is a text).
  void PushChild(const std::string& panelType, Params args, const Params& abilityParams, ChildMainPart mainPart);
  // Hides the menu's main part; the callback (a child's hide) shows it again.
  std::function<void()> HideMainUIUntilChildHides();
  // Whether the content panel of the type can be pushed (its screen is
  // built); logs when not, and the ability does nothing.
  static bool IsPanelAvailable(const std::string& panelType);
  std::string NpcGuid() const;

  QuestManager& manager_;
  bool _isCameraZoom = true;
  std::optional<std::int64_t> _curActor;
  std::shared_ptr<GameActorData> _actorData;
  int _clickedNpcActorKey = -1;
  std::int64_t _actorID = -1;
  int _curAmDataKey = -1;
  std::shared_ptr<GameActionMenuData> _curAmData;
  bool _isDirectMenu = false;
  bool _isQuestStart = false;
  std::function<void()> _onHideEvent;
  NPCInteractionMenuParam _npcInteractionMenuParam;
  bool _isCameraImmediatelyHide = false;
  std::shared_ptr<bool> _life = std::make_shared<bool>(true);
};
