#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "net/connector/records/collection_book.pb.h"
#include "net/connector/records/skill.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/SessionManager.h"
#include "services/CollectionsFace.h"

// The one request layer of character growth. The character's own skills,
// the constellation talents, the stamps and the pictorial book's skills
// share the skill list and skill change requests, told apart by a content
// type; beside them it carries the constellation information and choice
// and the stamp list and stamp action. It keeps no growth data: each reply
// does its common work (the player's stats and item subscriptions of a
// skill list, the one-shot callback of its context, the busy indicator)
// and raises its event, and each screen takes what it shows from the
// reply while it is shown. A reset is two requests: with `bcommit` false
// the reply only lists what the reset would give back; with true it is
// carried out. The handlers register with Init and leave with Shutdown.
// Main thread only.
class CharacterDevelopmentManager : public SessionManager<CharacterDevelopmentManager> {
 public:
  enum PROTO_SKILL_CONTENTSTYPE : std::int32_t {
    PROTO_SKILL_CONTENTSTYPE_NONE = 0,
    PROTO_SKILL_CONTENTSTYPE_MIN = 0,
    PROTO_SKILL_CONTENTSTYPE_CHARACTER = 1,
    PROTO_SKILL_CONTENTSTYPE_CONSTELLATION = 2,
    PROTO_SKILL_CONTENTSTYPE_STAMP = 3,
    PROTO_SKILL_CONTENTSTYPE_COLLECTION = 5,
    PROTO_SKILL_CONTENTSTYPE_MAX = 6,
  };
  enum PROTO_SKILLCHANGE_ID : std::int32_t {
    PROTO_SKILLCHANGE_ID_SPLEVELUP = 1,
    PROTO_SKILLCHANGE_ID_CPLEVELUP = 2,
    PROTO_SKILLCHANGE_ID_SLOTSAVE = 3,
    PROTO_SKILLCHANGE_ID_RESET = 4,
    PROTO_SKILLCHANGE_ID_RESET_BY_WEAPON = 5,
    PROTO_SKILLCHANGE_ID_SWAP = 6,
    PROTO_SKILLCHANGE_ID_SLOTRESET = 7,
  };
  enum TYPE_CONSTELLATION_ACTION_TYPE : std::int32_t { TYPE_CONSTELLATION_ACTION_CHOOSING = 1 };
  enum TYPE_STAMP_LIST_TYPE : std::int32_t {
    TYPE_STAMP_LIST_TYPE_MASTER_LIST = 0,
    TYPE_STAMP_LIST_TYPE_CARVED_LIST = 1,
  };
  enum TYPE_STAMP_ACTION_TYPE : std::int32_t { TYPE_STAMP_ACTION_EQUIP = 1, TYPE_STAMP_ACTION_LEVEL_UP = 2 };
  enum TYPE_STAMP_ACTION_RESULT : std::int32_t {
    TYPE_STAMP_ACTION_RESULT_SUCCESS = 0,
    TYPE_STAMP_ACTION_RESULT_ERROR_MASTERINFO = 1,
    TYPE_STAMP_ACTION_RESULT_CARVE_DUPLICATED_KEY = 2,
    TYPE_STAMP_ACTION_RESULT_CARVE_CONDITION_NOT_ENOUGH = 3,
    TYPE_STAMP_ACTION_RESULT_SWAP_NO_STAMP_KEY = 4,
    TYPE_STAMP_ACTION_RESULT_SWAP_SAME_STAMP_KEY = 5,
    TYPE_STAMP_ACTION_RESULT_SWAP_FAIL = 6,
  };

  // The fields of a skill change; those not named are 0 or false.
  using SkillChange = CollectionsFace::SkillChange;

  CharacterDevelopmentManager();
  ~CharacterDevelopmentManager() override;

  static const MirelNetworkMethodTable<CharacterDevelopmentManager>& NetworkMethods();

  // ---- senders ----
  void SendSkillListReq(int contentType, bool getPCstat, const KVNF::InvenItemQuery* query, std::int64_t context,
                        int stampKey);
  void SendSkillChangeReq(const SkillChange& change);
  // The book skills' form: only the action, the commit flag and the
  // pictorial flag are set.
  void SendSkillChangeReq(int action, bool bCommit, bool bPictorial);
  void SendConstellationInfoReq();
  void SendConstellationActionReq(int action, int consKey);
  void SendStampListReq(int type);
  void SendStampActionReq(std::int64_t context, int type, int stampKey, int itemKey, std::int64_t itemCount);

  // ---- events, one per reply ----
  engine::Event<const KVNF::sc_skill_list_res&> _EventSkillListRes;
  engine::Event<const KVNF::sc_skill_change_res&> _EventSkillChangeRes;
  engine::Event<const KVNF::sc_constellation_info_res&> _EvnetConstellationInfoRes;
  engine::Event<const KVNF::sc_constellation_action_res&> _EventConstellationActRes;
  engine::Event<const KVNF::sc_stamp_list_res&> _EventStampListRes;
  engine::Event<const KVNF::sc_stamp_action_res&> _EventStampActionRes;

  // ---- reply handlers ----
  void On_sc_skill_list_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_skill_list_res& msg);
  void On_sc_skill_change_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_skill_change_res& msg);
  void On_sc_constellation_info_res(AGENTTYPE agent, std::int64_t context,
                                    const KVNF::sc_constellation_info_res& msg);
  void On_sc_constellation_action_res(AGENTTYPE agent, std::int64_t context,
                                      const KVNF::sc_constellation_action_res& msg);
  void On_sc_stamp_list_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_stamp_list_res& msg);
  void On_sc_stamp_action_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_stamp_action_res& msg);

 private:
  KVNF::cs_skill_list_req _skillListReq;
  KVNF::cs_constellation_info_req _constellationInfoReq;
  KVNF::cs_constellation_action_req _constellationActionReq;
  KVNF::cs_stamp_list_req _stampListReq;
  KVNF::cs_stamp_action_req _stampActionReq;
};
