#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "features/servants/model/ResultServant.h"
#include "net/connector/records/servant.pb.h"
#include "net/connector/records/skill.pb.h"

namespace Data::Skill {
class DataSkillBasic;
}

namespace Data::Servant {

class DataInformation;
class DataSkin;
class TargetInformation;

// Data.Servant.Main: the servants' requests, their result check and the
// model's lookups. Senders build the request and send it through its reply
// module, which shows the busy indicator and keeps the callback (none
// allowed) for the reply; the reply reaches the model before the callback
// runs. Main thread only.
class Main {
 public:
  template <class Reply>
  using Callback = std::function<void(const Reply&)>;
  using SkinList = std::vector<std::shared_ptr<DataSkin>>;
  using LevelUpCallback = std::function<void(DataInformation&)>;

  // List flags of the book list request.
  static constexpr int kListOwned = 4;
  static constexpr int kListAll = 15;
  static constexpr int kListKnown = 14;

  // ---- requests ----
  static void SendServantListOwned(Callback<KVNF::sc_get_monster_book_list_res> callback);
  static void SendServantList(Callback<KVNF::sc_get_monster_book_list_res> callback);
  // The keys that are not 0; nothing is sent without one.
  static void SendServantDetails(Callback<KVNF::sc_get_summoned_monster_stats_res> callback,
                                 std::span<const std::int32_t> actorKeys);
  static void SendSummon(SommonType type, std::int32_t actorKey, std::int32_t slot);
  static void SendRevive(std::int32_t reviveLocationType, Callback<KVNF::sc_status_change_summoned_monster_res> callback,
                         std::span<const std::int32_t> actorKeys);
  static void SendCure(std::int32_t actionType, Callback<KVNF::sc_summoned_monster_cure_res> callback);
  static void SendRankUp(std::int32_t actorKey, Callback<KVNF::sc_evolve_summoned_monster_res> callback);
  static void SendSkillSkillLevelUp(std::int32_t actorKey, std::int32_t skillKey,
                                    Callback<KVNF::sc_skill_lvup_summoned_monster_res> callback);
  static void SendPurchase(std::int32_t actorKey, Callback<KVNF::sc_purchase_summoned_monster_res> callback);
  // 0 passes; a failure shows its text in the top message line.
  static bool CheckResultServant(std::int32_t result);

  // ---- the model ----
  static TargetInformation* Information();
  static std::vector<std::shared_ptr<DataInformation>> Informations();
  // SelectServant of the information target; none without one.
  static std::shared_ptr<DataInformation> SelectServant();
  static std::int32_t MaxRank();
  static const std::vector<std::int32_t>& NeedExperienceByLevel();
  // The servant's skins, its default skin first (include default) or
  // without it; the skins themselves are shared with the model.
  static SkinList GetSkinsByActorKey(std::int32_t actorKey, bool includeDefault);
  static SkinList GetPictorialSkinsByActorKey(std::int32_t actorKey, bool includeDefault);
  static std::shared_ptr<DataSkin> GetEquippedSkin(std::int32_t actorKey);
  static std::string GetEthnicKey(const std::string& ethnicCode);
  // The descriptions of the actor row's five skill slots, lowest sort order first.
  static const std::vector<std::shared_ptr<const Skill::DataSkillBasic>>& GetSkillsByActorKey(std::int32_t actorKey);

  static int SubscribeOnLevelUp(LevelUpCallback callback);
  static void UnsubscribeOnLevelUp(int handle);
  static void RaiseLevelUp(DataInformation& information);

  // Forgets the cached skins, experience list and skill lists (the static
  // data was replaced; tests).
  static void ClearCaches();

 private:
  static SkinList& CachedSkins(std::int32_t actorKey);

  static inline std::map<int, LevelUpCallback> _onLevelUp;
  static inline int _nextLevelUpHandle = 1;
  static inline std::vector<std::int32_t> _needExperienceByLevel;
  static inline std::map<std::int32_t, SkinList> _skinsByActorKey;
  static inline bool _skinsBuilt = false;
  static inline std::map<std::int32_t, std::vector<std::shared_ptr<const Skill::DataSkillBasic>>> _skillsByActorKey;
};

}  // namespace Data::Servant
