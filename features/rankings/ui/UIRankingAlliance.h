#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "ui/framework/UIWindow.h"

class UICommonLoopListView;
class UIRankingAllianceItem;

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The ranking of a contest between two alliance teams, in two columns:
// the blue side (index 0, the team with the smaller id) and the red side
// (index 1), each with its team's name, total score and guilds, and the
// player's own entry at the foot of the player's team's column. A guild
// stands in its team's column (its alliance group, else its guild's
// group). In the running season the view fills once the alliance groups
// have answered.
class UIRankingAlliance : public UIWindow {
 public:
  static constexpr int PAGE_COUNT = 30;
  static constexpr float kMyEntryRoom = 150;
  static UIRankingAlliance* Build(engine::Transform* parent);

  void ShowRank(int rankKey, int season);
  void SendAllianceRank(int rankKey, int season, int allyTeam, std::function<void()> onCallback);
  void SendAllianceInfo(std::function<void()> onCallback);
  void SetData();
  void SetMyRankItem();
  void RefreshRankScroll();
  void UpdateAllianceItem(int allyIndex, int itemIndex, UIRankingAllianceItem& target);
  // A side's list moved: at its end (and not dragged) it is held there; no
  // page is asked for.
  void OnValueChangedAllianceRankingScrollRect(engine::Vector2 position, int allyIndex);
  void OnBeginAllianceDrag(int allianceIndex);
  void OnEndAllianceDrag(int allianceIndex);
  void InitControl();
  void InitControlExtra();

  int MyAllyIndex() const { return _myAllyIndex; }
  int OtherAllyIndex() const { return _otherAllyIndex; }
  const std::vector<KVNF::RankingInfo>& Side(int allyIndex) const;
  // The row showing entry i of a side; null while it is out of view.
  UIRankingAllianceItem* Row(int allyIndex, int i) const;
  UIRankingAllianceItem* MyEntry(int allyIndex) const;
  std::string TitleText(int allyIndex) const;
  std::string ScoreText(int allyIndex) const;
  float FrameBottom(int allyIndex) const;

  engine::Ref<engine::RichTextLabel> _blueTitle, _redTitle;
  std::array<engine::Ref<engine::RichTextLabel>, 2> _totalScores;
  std::array<engine::Ref<engine::SceneObject>, 2> _frames;
  std::array<engine::Ref<UICommonLoopListView>, 2> _uiAllianceScrollViews;
  std::array<engine::Ref<UIRankingAllianceItem>, 2> _myEntries;

 protected:
  void OnDisable() override;

 private:
  std::array<bool, 2> _refreshAllianceBlock{true, true};
  std::array<std::vector<KVNF::RankingInfo>, 2> _allianceRankingInfoList;
  int _curRankKey = 0;
  int _curSeason = 0;
  int _myAllyIndex = 0;
  std::int64_t _myAllyTeamID = 0;
  int _otherAllyIndex = 1;
  std::int64_t _otherAllyTeamID = 0;
  bool _isInit = false;
};
