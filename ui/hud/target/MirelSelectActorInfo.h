#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "combat/buff/MirelBuffManager.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "util/Default.h"
#include "services/MirelPlayerOpposition.h"

namespace KVNF {
class Buff;
class PartyMember;
}  // namespace KVNF

namespace engine {
class SceneObject;
}

class MirelActor;
class MirelPlayerData;
class UISelectedActorInfo;
class UISelectedProductionActorInfo;
struct MirelBuffEffectData;

// Decides what the selected-target panel shows and for whom: an actor the
// player selected (a monster, another player, a boss), or a party member
// picked in the party list. One view per panel kind, made from its
// template under the HUD layer on first use and reused; one is current.
// Driven from outside (targeting, picking, the actor manager's removal,
// the buff manager, the party list); it never polls.
class MirelSelectActorInfo : public Default<MirelSelectActorInfo> {
 public:
  enum class ShowType : int { NORMAL = 0, BOSS = 1, NPC = 2, PRODUCTION = 3, SEED = 4, Max = 5 };
  enum class Type : int { NORMAL = 0, PARTY_MEMBER = 1, ALWAYS_BOSS_SHOW = 2 };

  static constexpr float kProductionRemoveDelay = 2.0f;

  // The template of a panel kind.
  static const char* TemplatePath(ShowType kind);

  MirelSelectActorInfo();

  void Show(MirelActor* actor);
  void Show(const KVNF::PartyMember& partyMember);
  void Hide(bool isForceHide);
  void ChangeToTargetOrHide(bool isForceHide);
  void CheckGuid(MirelActor& actor);
  void CheckDPadChangeToCurrentTarget();
  void SetFixed() { _type = Type::ALWAYS_BOSS_SHOW; }
  void Release();

  bool IsShow() const { return _isShow; }
  std::int64_t ActorID() const { return _aid; }
  bool Enable() const { return _enable; }
  void SetEnable(bool value) { _enable = value; }
  ShowType _showType() const { return _hudType; }
  Type SelectType() const { return _type; }
  UISelectedActorInfo* CurrentView() const;
  void SetEnableCanvas(bool /*value*/) {}

  // ---- pass-throughs to the current view ----
  void AddBuffIcon(std::int64_t owner_aid, int buffKey, std::int64_t buffId, float time_out, int buffEffectCount,
                   MirelPlayerOpposition opposition);
  void UpdateBuffIcon(std::int64_t buffId, float time_out, int buffCount);
  void RemoveBuffIcon(std::int64_t buffId);
  void ShowShieldGauge(float value);
  void HideShieldGauge();
  void ShowSkillCancelGauge(std::int64_t cur, std::int64_t max, float value, float startTime, float totalRemainTime);
  void HideSkillCancelGauge();
  void SetBuffIconList(std::int64_t owner_aid, const std::vector<std::shared_ptr<MirelBuffEffectData>>& buffs);
  void SetBuffIconList(std::int64_t owner_aid, const std::vector<const KVNF::Buff*>& buffs);

  void OnChangedPartymemberData(const KVNF::PartyMember& partyMember);
  void OnChangedPlayerData(MirelPlayerData& playerData);
  void OnRemoveActorEvent(MirelActor& actor, int reason);
  void OnClickActionMenuBtn();

  // The shown actor's buff changes from the buff manager.
  bool ShowsBuffsOf(const MirelActor& actor) const;
  void OnAddBuff(MirelActor& actor, int key, std::int64_t id, float timeOut, int count,
                 MirelPlayerOpposition opposition);
  void OnUpdateBuff(MirelActor& actor, float timeOut, std::int64_t id, int count);
  void OnRemoveBuff(MirelActor& actor, std::int64_t id);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Show(MirelActor* actor, const KVNF::PartyMember* partyMember);
  void ShowPartyMember(const KVNF::PartyMember& partyMember);
  void ApplyPartyMember(const KVNF::PartyMember& partyMember);
  void ShowActorDetails(MirelActor& actor);
  void ShowProduction(MirelActor& actor, UISelectedProductionActorInfo& view);
  void ApplyName(MirelActor& actor);
  void InitControl();
  void Clear();
  bool GetUI(ShowType kind);
  bool IsCanActionMenuBtn() const;
  void SetItemOwnershipMembers(const std::vector<std::int64_t>& members);
  void StopChangeTimer();
  void ListenPlayerData(MirelActor& actor);
  void StopListeningPlayerData();

  std::string _curSelectedPartyMemberGuid;
  ShowType _hudType = ShowType::NORMAL;
  Type _type = Type::NORMAL;
  std::int64_t _prvHp = -1;
  std::int64_t _aid = -1;
  std::string _guid;
  bool _enable = true;
  bool _isShow = false;
  bool _removalSubscribed = false;
  std::string _changeToTargetTimerHash;
  engine::Ref<UISelectedActorInfo> _uiSelectedActorInfo;
  std::map<ShowType, engine::Ref<engine::SceneObject>> _dicCachedUI;
  // The player data whose change event the controller listens to.
  std::int64_t _listenedActor = -1;
  engine::EventToken _playerDataToken;
  // The buff manager's listeners, kept for the unsubscription.
  MirelBuffManager::AddHandle _onAddBuff;
  MirelBuffManager::RemoveHandle _onRemoveBuff;
  MirelBuffManager::UpdateHandle _onUpdateBuff;
};
