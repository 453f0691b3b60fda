#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/GameRankKeyInfoData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/pvp_ranking.pb.h"

class GameRankingCategoryData;
class RankingManager;
class UIClearRankingItem;
class UICommonLoopListView;
class UIRankingAlliance;
class UIRankingCategoryView;
class UIRankingCharacterLevel;
class UIRankingEquipLevel;
class UIRankingInstantMaze;
class UIRankingItem;
class UIRankingTabItem;

namespace engine {
class Button;
class Dropdown;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The ranking window's body: the rank-key tabs of the selected category,
// the season picker, the season's status or time left, the player's own
// row and the list of entries, paged 30 at a time from the ranking manager
// once a released list runs to its end, and the guild-name search of the
// guild ranking. Every page request's answer refreshes the body; answers
// for a body that has gone are dropped.
class UIRankingList : public engine::Behaviour {
 public:
  static constexpr int PAGE_COUNT = 30;
  static constexpr int CONTENT_GRADE_INSTANT_MAZE = 10000;
  // The entries a list shows at once.
  static constexpr int kRows = 8;
  enum class SeasonStatus { Closed = 0, Adjustment = 1, Maintenance = 2 };
  enum class RankPanelType { Normal = 0, Clear = 1, InstantMaze = 2, EquipLevel = 3, CharacterLevel = 4, Alliance = 5 };

  static UIRankingList* Build(engine::Transform* parent);
  // The live body; none while it is hidden.
  static UIRankingList* GetRankingListPanel();

  void Show(std::shared_ptr<const GameRankingCategoryData> category, int initRankKey);
  void Refresh();
  void Hide();
  int GetSeason() const;
  void SendRankListReq(int rankKey, int season, std::int64_t alliance_team);
  void OnClickTabItem(int index, bool useRefresh);
  int GetRankKey() const { return _selectedRankKey; }
  const std::shared_ptr<GameRankKeyInfoData>& GetSelectedRankKeyInfoData() const { return _selectedRankKeyInfoData; }
  int GetTabIndex(int rankKey) const;
  int GetDropDownIndexBySeason(int season) const;
  bool IsHaveSeason() const;
  void SetRankingItem(const KVNF::RankingInfo* info, UIRankingItem& target);

  // The list's scrolling: the first entry shown, drags, and a released
  // list at its end asking for the next page.
  void ScrollTo(int firstEntry);
  void OnScrollChanged(float verticalPosition);
  void OnDragBegin() { _refreshBlock = true; }
  void OnDragEnd() { _refreshBlock = false; }
  void OnScrolled(bool atEnd);
  // The guild-name search of the guild tab: false (with the message shown)
  // for a refused name, else sent.
  bool SearchGuildName(const std::string& name);
  // The guild tab's search button: the guild-name search popup over the
  // window; a refused name keeps it open.
  void OpenGuildSearch();
  // The refusal's text key for a name, none when the name is accepted.
  static const char* GuildNameRefusal(const std::string& name);
  // The guild's details through the guild screens.
  static void ShowGuildDetailInfo(std::int64_t guildID);
  // An entry's detail action opens its guild part's details.
  static void SetGuildDetail(const KVNF::RankingInfo& info, UIRankingItem& target);
  // A list about to take its next page is held at its end, its motion stopped.
  static void HoldAtItsEnd(UICommonLoopListView* list);
  // The reward button: the ordeal rewards for the ordeal rankings
  // (content types 4 to 6), the maze's ranking rewards for the maze
  // ranking (8), the season's rewards by place for the others.
  void OnClickRewardInfo();

  const std::vector<KVNF::RankingInfo>& Entries() const { return _rankingInfoList; }
  const std::vector<int>& Seasons() const { return _lstSeasons; }
  const std::vector<engine::Ref<UIRankingTabItem>>& Tabs() const { return _tabs; }
  bool IsStatusPageShown() const;
  std::string StatusText() const;
  std::string RemainTimeText() const;
  // The row showing entry i; null while it is out of view.
  UIRankingItem* Row(int i) const;
  UIRankingItem* MyRow() const { return _myRow.Get(); }
  // The clear ranking's cell showing entry i (null while out of view) and
  // the player's own clear entry.
  UIClearRankingItem* ClearRow(int i) const;
  UIClearRankingItem* MyClearRow() const { return _myClearRow.Get(); }
  RankPanelType ShownPanel() const { return _panel; }
  UIRankingCategoryView* CategoryView(RankPanelType type) const;

  engine::Ref<engine::Dropdown> _seasonDropdown;
  engine::Ref<engine::SceneObject> _tabStrip, _remainBox, _statusPage, _listViewport;
  engine::Ref<engine::RichTextLabel> _remainLabel, _remainCaption, _statusLabel, _scoreCaption, _nameCaption;
  // The normal panel's headings beside the name and score, the clear
  // panel's headings (under `_clearHeadings`) and the reward heading (the
  // reward information button's caption).
  engine::Ref<engine::RichTextLabel> _rankCaption, _rankDimensionCaption, _rankChangeCaption;
  engine::Ref<engine::SceneObject> _clearHeadings;
  engine::Ref<engine::RichTextLabel> _clearRankCaption, _floorCaption, _dimensionCaption, _guildCaption,
      _clearTimeCaption, _rewardCaption;
  engine::Ref<UIRankingItem> _myRow;
  engine::Ref<engine::Button> _rewardButton;
  engine::Ref<UICommonLoopListView> _uiRankingScrollView;
  engine::Ref<engine::SceneObject> _clearViewport;
  engine::Ref<UICommonLoopListView> _uiClearRankingScrollView;
  engine::Ref<UIClearRankingItem> _myClearRow;
  engine::Ref<UIRankingInstantMaze> _instantMaze;
  engine::Ref<UIRankingEquipLevel> _equipLevel;
  engine::Ref<UIRankingCharacterLevel> _characterLevel;
  engine::Ref<UIRankingAlliance> _alliance;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void RegisterTutorialTabs();
  void ScrollSeasonList() const;
  void OpenMazeRankingReward();
  void BuildTabs();
  void SwitchRankingPanel();
  bool SetRankingStatus();
  void SetSeasonDropdown(int selectedSeason, int lastSeason);
  void ShowSeasonStatus(bool isShow, std::optional<SeasonStatus> status);
  void SetEmptyPage(bool isShow, const std::string& title);
  void ShowEntries(const std::vector<KVNF::RankingInfo>* list);
  void ShowClearEntries(const RankingManager& manager);
  void WriteHeadings();
  void SetRankPanel(RankPanelType type);
  void ShowListRows(RankPanelType type, bool isShow);
  bool IsRunningLastSeason() const;
  void SetDimensionDetail(const KVNF::RankingInfo& info, UIRankingItem& target);
  void FillRows();
  void OnGuildSearchResult(const std::vector<KVNF::RankingInfo>* list);
  int ContentType() const;

  std::shared_ptr<const GameRankingCategoryData> _category;
  std::vector<int> _rankKeyList;
  std::vector<engine::Ref<UIRankingTabItem>> _tabs;
  int _initRankKeyType = 0;
  int _selectedRankKey = 0;
  std::shared_ptr<GameRankKeyInfoData> _selectedRankKeyInfoData;
  int _selectedSeason = 0, _lastSeason = 0, _selectedSeasonStatus = 0;
  std::vector<KVNF::RankingInfo> _rankingInfoList;
  std::optional<KVNF::RankingInfo> _myRankingInfo;
  std::vector<int> _lstSeasons;
  bool _refreshBlock = true;
  int _searchTabIndex = 0;
  RankPanelType _panel = RankPanelType::Normal;
  float _listRecvTimestartup = 0;
  float _remainTime = 0;
};
