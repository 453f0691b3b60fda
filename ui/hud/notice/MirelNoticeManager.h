/*
 * Declares the manager that feature code calls to light, clear and query notices, plus the small
 * template code that must live in a header. Setters take a key, a ready record or a protobuf list,
 * and the queries later find the same notices by key, group, menu button or shop page. Features
 * and tree agree on a notice through its key string, so the static key builders matter to writers
 * and readers alike. Custom notice sets sit in a static map outside any manager instance and are
 * created the first time GetCustum asks for them.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "ui/hud/menu/NoticeInfo.h"
#include "ui/hud/menu/NoticeKey.h"
#include "ui/hud/menu/NoticeMain.h"
#include "ui/hud/menu/ContentsButtonType.h"
#include "ui/hud/notice/InventorySubTabType.h"
#include "ui/hud/notice/MirelCustumNotice.h"
#include "util/Default.h"

namespace google::protobuf {
// A forward declaration is enough because the lists appear here as pointers; code that fills or
// walks one needs the protobuf headers.
template <typename Element>
class RepeatedPtrField;
}

namespace KVNF {
class LoginResult_PCControl_Notice;
class Notice;
class Quest;
class TTowerInfo;
class TTowerInfo_UnitBase;
class TTowerInfo_UnitRewardStatus;
}  // namespace KVNF

namespace Data::Notice {
class NoticeInfoCashShop;
class TargetNoticeInfo;
}  // namespace Data::Notice

// The one place through which features switch red-dot notices on and off
// and ask whether one is lit. Records go through the notice source into the
// notice tree; each push is synchronous, so the tree and its subscribers
// are up to date when a setter returns. Also holds the custom notice sets
// (skills, instant dungeons, the maze), whose state the client decides.
class MirelNoticeManager : public Default<MirelNoticeManager> {
 public:
  using NoticeInfo = Data::Notice::NoticeInfo;
  using NoticeKey = Data::Notice::NoticeKey;
  using NoticeGroupType = Data::Notice::NoticeGroupType;
  using LoginNoticeList = google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_Notice>;
  using NoticeList = google::protobuf::RepeatedPtrField<KVNF::Notice>;
  using UpdateEvent = std::function<void(Data::Notice::TargetNoticeInfo*)>;

  static constexpr const char* kPictorialSkillSelectedKey = "Pictorial_Skill_Selected_Info";

  // ---- subscription ----
  // A listener of the tree's updates; called at once with isNotifyImmediate.
  static engine::EventToken SubscribeNoticeInfo(UpdateEvent updateEvent, bool isNotifyImmediate);
  static void UnsubscribeNoticeInfo(engine::EventToken token);

  // ---- one notice ----
  std::shared_ptr<NoticeInfo> GetCreateNoticeInfo(const std::string& key, std::int64_t value,
                                                  const std::vector<int>* detailInfoList, std::int64_t lastTime,
                                                  NoticeGroupType groupType);
  void SetNoticeWithGroup(NoticeGroupType groupType, const std::string& key, std::int64_t value,
                          const std::vector<int>* detailInfoList = nullptr, std::int64_t lastTime = 0);
  void SetNoticeInfoStateWithGroup(NoticeGroupType groupType, const std::string& key, bool value,
                                   const std::vector<int>* detailInfoList = nullptr, std::int64_t lastTime = 0);
  // Finds the group from the key's exact name. A lastTime left at 0 becomes the current second, so
  // with the clock at 5000 the record's LastTime is 5000. An empty key causes no update.
  void SetNotice(const std::string& key, bool value, const std::vector<int>* detailInfoList = nullptr,
                 std::int64_t lastTime = 0);
  void SetNotice(std::shared_ptr<NoticeInfo> noticeInfo);
  void SetNotice(int ttowerKey, const KVNF::TTowerInfo& source);

  // ---- many notices ----
  void SetMultiNotice(const std::vector<std::shared_ptr<NoticeInfo>>& source);
  // Gives each key the same value but its own group, and notifies subscribers once for the whole
  // list. An empty list notifies nobody.
  void SetMultiNotice(const std::vector<std::string>& keys, std::int64_t value);
  void SetMultiNotice(int ttowerKey, const std::vector<const KVNF::TTowerInfo_UnitBase*>& source);
  void SetMultiNotice(int ttowerKey, const std::vector<const KVNF::TTowerInfo_UnitRewardStatus*>& source);
  // An entry's value is not always a flag: for skill_notice_new it is the skill's key, such as
  // 1101, which also reaches the skill notice set.
  void SetMultiNotice(const LoginNoticeList* source);
  void SetServerNotice(const LoginNoticeList* source);
  void SetMultiNoticePictorial(const NoticeList* source);
  void SetMultiNoticeCollection(const NoticeList* source);
  void SetMultiNoticeCashShop(const NoticeList* source);
  // An entry lights its box by value: index 1 with value 3 lights the character box, index 0 with
  // value 0 leaves the account box dark. Null is accepted.
  void SetMultiPostNoticeState(const NoticeList* source);
  // Unlike the post boxes, the index decides here: index 2 with value 0 gives a record of value 1,
  // index 0 with value 5 gives 0.
  void SetMultiStamptNoticeState(const NoticeList* source);
  void SetMissionTabState(const std::string& questTab, const std::vector<const KVNF::Quest*>& source);
  void SetQuestTabNoticeState(const std::string& questTab, bool isNewNotice);
  // The arrays are read in pairs and must be equally long; on a mismatch no tab changes.
  void SetMultiQuestTabNoticeState(const std::vector<std::string>& questTabArray,
                                   const std::vector<bool>& isNewNoticeArray);
  void RemoveNoticeInfoByGroupType(NoticeGroupType groupType, bool forceUpdate);

  // ---- cash-shop pages ----
  void SetNoticeCashShopPageByUIDs(int page, const std::vector<int>* addUIDList, const std::vector<int>* removeUIDList);
  // With value false the ids are taken off the page. Once the last one is gone the page's value
  // falls to 0, but its record stays with an empty list.
  void SetNoticeCashShopByUID(bool value, int page, const std::vector<int>& uids);
  bool GetNoticeInfoCashShop(int page, Data::Notice::NoticeInfoCashShop*& noticeInfo);
  bool GetNoticeStateByCashShopUID(int page, int UID);
  // True if at least one listed page is lit, so an empty list gives false.
  bool GetNoticeStateByCashShopPage(const std::vector<int>& pages);

  // ---- queries ----
  NoticeInfo* GetNoticeInfo(const std::string& key);
  bool GetNoticeState(const std::string& key);
  std::int64_t GetNoticeValue(const std::string& key);
  std::int64_t GetNoticeLastTime(const std::string& key);
  bool GetNoticeStateByGroup(NoticeGroupType groupType);
  // timeStamp receives the newest LastTime among the lit records, or 0 if none is lit. Lit records
  // at 100 and 250 beside an unlit one at 900 give 250.
  bool GetNoticeStateByGroup(NoticeGroupType groupType, std::int64_t& timeStamp);
  // localCheckMethod is consulted for a record that is unlit but has a nonzero time, and receives
  // that time. A missing record gives false without asking it.
  bool GetNoticeMultiCheck(const std::string& key, const std::function<bool(std::int64_t)>& localCheckMethod);
  bool CompareToNewNoticeInfo(const NoticeInfo& newNoticeInfo);
  std::vector<bool> GetQuestTabState();
  std::shared_ptr<NoticeInfo> GetRecordPictorialSkillSelectedKeyInfo();
  bool IsContentsMenuNew(const std::vector<ContentsButtonType>& contentsArray);
  bool GetNoticeGroupStateByContentsButtonType(ContentsButtonType contentType);
  template <class T>
  static std::optional<std::vector<T*>> GetMultiNoticeInfoByGroupType(NoticeGroupType groupType) {
    return Data::Notice::Main::GetNoticeInfoList<T>(groupType);
  }
  // Shares its name with the member above; a call without an explicit type picks that member,
  // since T cannot be deduced from the key.
  template <class T>
  static T* GetNoticeInfo(const std::string& key) {
    return Data::Notice::Main::GetNoticeInfo<T>(key);
  }

  // ---- conversions and keys ----
  static NoticeGroupType ConvertToNoticeGroupType(ContentsButtonType type);
  static NoticeKey ConvertToNoticeKeyType(ContentsButtonType type);
  static NoticeKey ConvertInventoryTabNameToNoticeKey(InventorySubTabType subTab);
  // Names match exactly, case included, so Post_Item and post_item#a both give None.
  static NoticeGroupType ConvertNoticeKeyToNoticeGroupType(const std::string& key);
  static NoticeGroupType ConvertNoticeKeyToNoticeGroupType(const std::string& key, NoticeKey& notiKey);
  static std::string GetWorldMapNoticeKey(int ttowerKey, int floor);
  static std::string GetCashShopNoticeKey(int page);
  static std::string GetPictorialNoticeKey(int category, int index, int sub_index);
  static std::string GetMissionNoticeKey(const std::string& tabType);
  static std::string GetQuestNoticeKey(const std::string& tabType);
  // Index 1 gives postBox_CharacterPost and -1 gives postBox_None; an index without a name, such
  // as 7, is written as a number.
  static std::string GetPostBoxNoticeKey(int postIndex);
  static std::string GetStampNoticeKey(int stampType);
  static std::string GetCollectionNoticeKey(const std::string& sort);
  static std::string GetWebEventNoticeKey(const std::string& eventType);
  static std::int64_t GetUtcNowTimeStamp();

  // ---- the pictorial skill and the server's acknowledgement ----
  void SetRecordPictorialSkillSelectedKey(int skill_key);
  void SendNoticeCompletePush(const std::string& noticeKey, int category, int skillKey);

  // ---- web events ----
  void UpdateWebEvent(int check_any);
  void SetWebEventNotice(int check_any, const std::optional<std::vector<std::string>>& resultEvents);

  // ---- custom notice sets ----
  static void InitCustumNotice();
  static void ClearCustumNotice();
  // The one set of class T, made (and its Init run once) on first use.
  template <class T>
  static T* GetCustum();

 private:
  static void Push(std::shared_ptr<NoticeInfo> record, NoticeGroupType group);
  static void Push(const std::vector<std::shared_ptr<NoticeInfo>>& records, NoticeGroupType group);
  static std::shared_ptr<NoticeInfo> TowerRecord(int ttowerKey, int floor, int rewardStatus);
  template <class Floors>
  void SetTowerFloors(int ttowerKey, const Floors& source);
  static bool IsMenuButtonLit(NoticeGroupType group);

  std::string _pictorialSkillNoticeKey;
  // Owns the sets, keyed by exact type. Erasing an entry destroys its set, so a pointer from
  // GetCustum must not outlive it.
  static inline std::map<std::type_index, std::unique_ptr<MirelCustumNotice>> _dicCustumNotice;
};

template <class T>
T* MirelNoticeManager::GetCustum() {
  auto it = _dicCustumNotice.find(std::type_index(typeid(T)));
  if (it == _dicCustumNotice.end()) {
    auto made = std::make_unique<T>();
    T* set = made.get();
    // Stored before Init runs, so an Init that asks for the same type finds this set instead of
    // making a second one. The raw pointer taken earlier stays valid, because the move transfers
    // ownership and leaves the object where it is.
    it = _dicCustumNotice.emplace(std::type_index(typeid(T)), std::move(made)).first;
    set->Init();
    return set;
  }
  // The unchecked cast holds because each entry is stored under the type index of the class it was
  // made from.
  return static_cast<T*>(it->second.get());
}
