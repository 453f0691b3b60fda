#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "net/session/MirelNetworkMethod.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

class UICommonLoopListView;
class UIPvPRankingItem;

// A ranking view of the arena: it asks for the ranking of a dimension or of
// a grade (or the friends' or guild's list), merges the replies page by
// page into one list sorted by place (a newer entry of a place replaces the
// older), shows it in a recycling list and pins the player's own entry at
// the top or bottom while it lies above or below the first rows. Scrolling
// to the end of a full page asks for the next. Only replies to its own
// place are taken, and an extra list only while it asked for one; it
// listens only while enabled. Main thread only.
class UIPvPRanking : public engine::Behaviour {
 public:
  enum class DropdownType : int { Grade = 0, Dimension = 1 };
  enum class RankingType : int { Common = 0, Friend = 1, Guild = 2 };
  enum class RankingPlace : int { None = 0, MainRanking = 1, DimentionRanking = 2, GradeRanking = 3 };
  enum class RankingState : int { None = 0, ChangeDimension = 1, ChangeGrade = 2, ChangeChannel = 3 };
  // The list elements whose places decide where the own entry is pinned.
  static constexpr int kFirstPinElement = 0, kLastPinElement = 4;
  static constexpr int kAllGrades = 15;

  static UIPvPRanking* Build(engine::Transform* parent, const char* name, float x);
  static const MirelNetworkMethodTable<UIPvPRanking>& NetworkMethods();

  void SetRankingPlaceID(RankingPlace place) { uniqueID = place; }
  RankingPlace RankingPlaceID() const { return uniqueID; }
  void SetDropdownType(DropdownType style) { _dropdownType = style; }
  DropdownType GetDropdownType() const { return _dropdownType; }
  void SetChannelDropdownAction(std::function<void(int)> callback) { _onSetChannelDropdown = std::move(callback); }
  void SetAlwaysShowMyRanking(bool on) { _isAlwaysShowMyRanking = on; }
  void LoadRankList(RankingState state, int dimension, int grade, int channel);
  void SetRankingType(RankingType type, int dimension, int grade);
  void SendRankListReq(int dimension, int grade, bool clear);
  void RequestExtraRankList(RankingType type, int season);
  // A scroll change: at the end of a full list, no drag under way, the
  // next page is asked for.
  void OnScrollChanged(engine::Vector2 position);
  void SetDragging(bool dragging) { _refreshBlock = dragging; }
  int GetCurShowGrade() const { return _showGrade; }
  void ShowGrade(int grade) { _showGrade = grade; }
  void Show();
  void Hide();
  bool IsShow() const { return _isShow; }

  const std::vector<KVNF::RankingInfo>& List() const { return _rankingInfoList; }
  int SeasonState() const { return _seasonState; }
  // The shown entry of element i; null while it is out of view.
  UIPvPRankingItem* Row(int index) const;
  std::string RowText(int index) const;
  // The pinned own entry: shown, and above (true) or below the rows.
  bool IsMyRankingPinned() const;
  bool IsMyRankingOnTop() const { return _myOnTop; }

  void On_sc_rank_list_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_rank_list_res& reply);
  void On_sc_pvp_extra_rank_list_res(AGENTTYPE agent, std::int64_t context,
                                     const KVNF::sc_pvp_extra_rank_list_res& reply);

  engine::Ref<engine::SceneObject> _listBlock, _emptyBlock;
  engine::Ref<engine::RichTextLabel> _emptyLabel;
  engine::Ref<UICommonLoopListView> _uiRankingScrollView;
  engine::Ref<UIPvPRankingItem> _uiMyRankingItem;
  int PAGE_COUNT = 100;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Merge(const google::protobuf::RepeatedPtrField<KVNF::RankingInfo>& entries);
  void Draw();
  void UpdateRankingItem(UIPvPRankingItem& item, int index);
  void UpdateMyRanking();
  void PinMyRanking(bool top, const KVNF::RankingInfo& mine);
  std::int64_t RankIndexOf(int element) const;

  bool _isAlwaysShowMyRanking = false;
  std::vector<KVNF::RankingInfo> _rankingInfoList;
  // The ranking-system entry of the last request.
  std::optional<KVNF::RankingSystemInfo> _curRankingSystemInfo;
  int _showDimensionKey = 0, _showGrade = 0, _showChannel = 0;
  RankingPlace uniqueID = RankingPlace::None;
  RankingState _stateType = RankingState::None;
  DropdownType _dropdownType = DropdownType::Grade;
  RankingType _rankingType = RankingType::Common;
  int _seasonState = 0;
  bool _refreshBlock = true;
  bool _extraAsked = false;
  bool _myOnTop = false;
  bool _isShowingMyRanking = false;
  bool _isShow = true;
  bool _listening = false;
  std::function<void(int)> _onSetChannelDropdown;
};
