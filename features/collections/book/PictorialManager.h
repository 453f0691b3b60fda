#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "features/collections/book/EquipmentItemInfo.h"
#include "features/collections/book/PictorialLevelInfo.h"
#include "net/connector/records/collection_book.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/SessionManager.h"

// The client side of the pictorial book's list and action exchanges on the
// field agent: the senders, the book level, the equipment entries of each
// group as the group's last list reply gave them, and the two events the
// book window listens to. Its handlers run before the book's reply modules:
// they stop the busy indicator, keep the level and equipment lists, push the
// entries of the reply into the book's targets and raise the event of the
// reply. There is one manager for the run (Get); its handlers register with
// Init and leave when it is destroyed. Main thread only.
class PictorialManager : public SessionManager<PictorialManager> {
 public:
  static constexpr int kContextNoticesOnly = 7;
  static constexpr int kActionRegist = 1;
  static constexpr int kActionRegistAll = 2;

  PictorialManager();
  ~PictorialManager() override;

  static const MirelNetworkMethodTable<PictorialManager>& NetworkMethods();

  // ---- requests ----
  // includeInvenInfo is not sent: the server always answers with the owned
  // items that fit.
  void SendPictorialBookList(int context, int ttowerKey, int floor, int groupKey, bool includeInvenInfo);
  void SendPictorialBookAction(int action, int ttowerkey, int floor, int actor_key, int level, int stage_type,
                               int next_rank);
  void SendPictorialBookAction(int action, int groupKey);
  static void SendUIInteractionPushFromPictorialBook(int event_type);

  // ---- the model ----
  bool CheckEquipmentInfoByGroupKey(int groupKey) const;
  const std::vector<EquipmentItemInfo>& GetAllEquipmentInfo(int groupKey) const;
  const EquipmentItemInfo* GetEquipmentItemInfo(int groupKey, int itemKey) const;
  PictorialLevelInfo& GetLevelData() { return _levelInfo; }
  bool CheckMaxLevel() const { return _levelInfo.Exp == _levelInfo.MaxExp; }

  // ---- events ----
  engine::Event<const KVNF::sc_collection_book_list_res&> EventCollectionBookListRes;
  engine::Event<const KVNF::sc_collection_book_action_res&> EventCollectionBookActionRes;

  void On_sc_collection_book_list_res(AGENTTYPE agent, std::int64_t context,
                                      const KVNF::sc_collection_book_list_res& msg);
  void On_sc_collection_book_action_res(AGENTTYPE agent, std::int64_t context,
                                        const KVNF::sc_collection_book_action_res& msg);

 private:
  void KeepEquipment(const KVNF::sc_collection_book_list_res& msg);
  void UpdateEquipment(const KVNF::sc_collection_book_action_res& msg);

  PictorialLevelInfo _levelInfo;
  std::map<int, std::vector<EquipmentItemInfo>> _equipmentItemInfoGroupDic;
  KVNF::cs_collection_book_list_req _collection_book_list_req;
};
