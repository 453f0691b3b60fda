#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/connector/AgentTypes.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"

class GameContentsMapData;

namespace KVNF {
class PCControlUnlockedContents;
class sc_contentsmap_check_res;
}

// Which contents are open: the keys of the contents-map rows that the
// server still holds locked, the opening-condition texts of locked
// buttons, and the presentation of a content when it opens (the
// content-open directing, a common display, or a presentation kept until
// the content's screen is next opened). One checker serves the run; the
// player-control appliers feed it and every screen asks it; it also asks
// the server whether one content is unlocked. Main thread only.
class MirelContentMapChecker : public MirelNetworkLifetime {
 public:
  using ContentOpenPlay = std::function<void(const std::string& contentsOpenName)>;
  using OnResponseContentsMapCheck = std::function<void(const KVNF::sc_contentsmap_check_res&)>;

  static constexpr int kContentOpenShowSeconds = 5;
  static constexpr float kConditionMessageSeconds = 3.0f;
  static constexpr int kConditionMessageLayer = 100;
  static constexpr int kPictorialManualKey = 13;

  // The content-open directing (Shortcut.Directing.ContentOpenPlay) that
  // the "instantly" and "UI" presentations run when their turn comes.
  void SetContentOpenPlay(ContentOpenPlay play) { contentOpenPlay_ = std::move(play); }

  // ---- queries ----
  // No row of the row's content type at or below its level is locked;
  // false for a missing row.
  bool IsOpenContents(const GameContentsMapData* contentData) const;
  // The first-level row of the type; a type without a row is open.
  bool IsOpenContents(int contentsType) const;
  bool IsOpenContents(const std::string& contents_type) const;
  bool IsOpened(int contentsType) const { return IsOpenContents(contentsType); }
  // The row's key is locked; every row counts as locked before the first list.
  bool HasLockContent(const GameContentsMapData* content_data) const;
  bool HasUIOpenEvent(const GameContentsMapData* contentsData) const;

  static std::shared_ptr<GameContentsMapData> FindFirstContentsMapData(int contentsType);
  static std::shared_ptr<GameContentsMapData> FindFirstContentsMapDataByKey(int contentMapKey);
  static std::shared_ptr<GameContentsMapData> FindFirstContentMapDataByOpenContentName(const std::string& name);
  static std::shared_ptr<GameContentsMapData> FindFirstContentMapDataByContentType(const std::string& content_type);
  // The content that locks a HUD menu button, 0 (none) for most buttons.
  static int GetContentsType(int contentsButtonType);

  // ---- opening-condition texts ----
  std::string GetOpeningConditionString(const std::string& conditionType, int conditionValue01_i,
                                        const std::string& conditionValue01_s, int conditionValue02_i,
                                        const std::string& conditionValue02_s, int conditionItem = 0,
                                        int conditionItemNum = 0) const;
  // "contentsData is NULL" for no row.
  std::string GetOpeningConditionString(const GameContentsMapData* contentsData) const;
  std::string GetOpeningConditionStringOfType(int contentsType) const;
  // The type's condition as a top message.
  void ShowOpeningCondition(int contentsType) const;

  // ---- what the server changes ----
  void ChangeLockedContentsList(const std::vector<int>& newList);
  void UpdateUnlcokedContentsList(const std::vector<KVNF::PCControlUnlockedContents>& locked_contents);
  void Clear();

  // ---- presentations ----
  void ShowContentsOpenMessage(int contentsKey);
  void ShowContentsUIOpenEvent(const std::string& contentsType);
  void UpdateContents(int unlockedKey, bool isEffect) const;

  // ---- the content check ----
  // Asks the field server for the unlock state of a content type; the
  // callback (replacing the one before) takes every answer from then on.
  void RequestContentMapCheck(int type, OnResponseContentsMapCheck onResponseContentsMapCheck);
  static const MirelNetworkMethodTable<MirelContentMapChecker>& NetworkMethods();
  void On_sc_contentsmap_check_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_contentsmap_check_res& msg);

  // ---- listeners ----
  int AddConditionListener(std::function<void()> listener);
  void RemoveConditionListener(int handle);
  void AddChangeOnce(std::function<void()> callback);
  void OnChangeContentsEventOnce();

  // Read-outs.
  const std::optional<std::vector<int>>& LockedKeys() const { return locked_contentsKey_list; }
  const std::vector<int>& UIOpenEventKeys() const { return uiOpenEvent_contentsKey_list; }

 private:
  bool IsLocked(int key) const;
  void RaiseConditionChanged();
  void QueueContentOpen(const GameContentsMapData& row, bool removeUIOpenEvent);
  void ShowViewType(const GameContentsMapData& row) const;

  // The keys of the locked rows; none until the server's first list. The
  // checker keeps its own copy, never the record's list.
  std::optional<std::vector<int>> locked_contentsKey_list;
  std::vector<int> uiOpenEvent_contentsKey_list;
  std::map<int, std::function<void()>> _onChangeContentsMapCondition;
  int nextListener_ = 0;
  std::vector<std::function<void()>> _onChangeContentsMapConditionOnce;
  ContentOpenPlay contentOpenPlay_;
  OnResponseContentsMapCheck _onResponseContentsMapCheck;
};
