#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "data/rows/GamePvpData.h"
#include "data/rows/GamePvpTypeData.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingItemPool.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class Button;
class Dropdown;
class RichTextLabel;
class SceneObject;
class ToggleGroup;
}  // namespace engine

namespace UI::PVP {
class UIViewPvpRankList;
class UIViewPvpRankTabItem;
}  // namespace UI::PVP
class UICountryLangueageIcon;
class UIGradeIcon;
class UIModelView;
class UIPvPRanking;

// The arena's window, a content of the contents top bar: the player (3D
// model, name, level, dimension, language), the grade and rating in the
// selected PvP type, the time left in
// the season and in the ranked-match window, and a ranking list with its
// tabs (all, friends, guild) and its grade and channel pickers; buttons to
// the information popup (my info, rewards, season), the all-ranking popup,
// the PvP shop and the stadium, and the arena's red dot. The friendly
// button stays untouchable when the window opens on a PvP map. Every value
// comes from the server's replies; a reply for a window that has gone is
// dropped. Main thread only.
class UIPvPPanel : public KVUI::UITemplateBehaviour<UIPvPPanel>,
                   public IMainLayerUIContents,
                   public Core::UI::IRefreshLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/PVP/UIPvPPanel";
  static constexpr const char* kBuilder = "UIPvPPanel";
  // The rank-list replies of this window carry its ranking place.
  static constexpr int kMainRanking = 1;
  static constexpr int kPageSize = 150;
  static constexpr const char* kNoticeKey = "pvp_notice";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  static const MirelNetworkMethodTable<UIPvPPanel>& NetworkMethods();

  // Opens the window on the top bar and selects the PvP type of the code.
  static UIPvPPanel* Open(const std::string& pvpType);

  void Set(const GamePvpTypeData::ConstPtr& type);
  bool IsShow() const;
  const GamePvpTypeData::ConstPtr& SelectPvpType() const { return _selectPvpType; }
  int SelectRankGrade() const { return _selectRankGrade; }
  int SelectRankTab() const { return _selectRankTab; }
  int SelectRankChanel() const { return _selectRankChanel; }
  UI::PVP::UIViewPvpRankList* RankList() const { return _rankList.Get(); }

  void SetSelectRankRating(int grade);
  void SetRankList(int tab, int grade, int channel);
  void OnPVPInformation(const KVNF::sc_pvp_stage_info_res& reply);
  void OnAfterShow();
  void OnClickStadium();
  void OnClickShop();
  // A popup window with the reward table of the selected type.
  void OnClickReward();
  // The first and last places of a grade's page: grade 1 from 0, grade 2
  // from 150, grade 3 from 300, any other from 0; one page each.
  static std::int64_t StartRankOf(int grade);
  static std::int64_t EndRankOf(int grade) { return StartRankOf(grade) + kPageSize - 1; }
  // "Ch - {0:000}".
  static std::string ChannelText(int channel);

  void On_sc_rank_list_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_rank_list_res& reply);
  void On_sc_pvp_extra_rank_list_res(AGENTTYPE agent, std::int64_t context,
                                     const KVNF::sc_pvp_extra_rank_list_res& reply);

  // ---- IMainLayerUIContents ----
  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  // ---- IRefreshLayerUIContents: the arena's type loaded again ----
  void OnRefresh() override;
  static constexpr const char* kArenaType = "pvp_raid_ai";

  // ---- template elements ----
  engine::Ref<engine::RichTextLabel> _nameLabel, _levelLabel, _dimensionLabel, _gradeLabel, _ratingLabel;
  engine::Ref<UIModelView> _modelView;
  engine::Ref<UICountryLangueageIcon> _languageIcon;
  engine::Ref<UIGradeIcon> _gradeIcon;
  engine::Ref<engine::SceneObject> _redDot;
  engine::Ref<engine::RichTextLabel> _seasonCaption, _seasonValue, _rankMatchCaption, _rankMatchValue;
  engine::Ref<engine::SceneObject> _rankMatchBlock;
  engine::Ref<engine::Button> _myInfoButton, _rewardButton, _seasonInfoButton, _allRankingButton, _shopButton,
      _stadiumButton, _friendlyButton;
  engine::Ref<engine::ToggleGroup> _tabGroup;
  std::vector<engine::Ref<UI::PVP::UIViewPvpRankTabItem>> _rankTabs;
  engine::Ref<engine::Dropdown> _gradePicker, _channelPicker;
  engine::Ref<UI::PVP::UIViewPvpRankList> _rankList;
  // The ranking view the template carries folded away: the grade style on
  // the window's own place, so once shown it takes the window's pages.
  engine::Ref<UIPvPRanking> _pvpRanking;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void InitControl();
  void FillGradePicker(int replyGrade);
  void InitRankTabs();
  // The rating row of the selected type and grade, found on first use.
  const GamePvpData* RatingData() const;
  bool IsChannelInUse() const;
  void ShowPickers();
  void RefreshPlayer();
  void ShowPlayerModel();
  void RefreshReddot();
  void RequestInformation();
  void FillChannels(const KVNF::sc_rank_list_res& reply);
  // The list shown: a copy of the reply's, by place when any is placed.
  void SetRankings(const google::protobuf::RepeatedPtrField<KVNF::RankingInfo>* list);
  void Move(int moveType);

  GamePvpTypeData::ConstPtr _selectPvpType;
  // The ranking tabs' caption keys: all, friends, guild.
  static constexpr const char* _rankTab[] = {"pvpUI_all", "friendUI_title", "chatUI_guild"};
  int _selectRankTab = 0;
  std::vector<KVNF::RankingInfo> _rankings;
  mutable GamePvpData::Ptr _ratingData;
  engine::RecyclingItemPool _tabPool;
  int _selectRankGrade = 0;
  int _selectRankChanel = 0;
  std::int64_t _remainLeagueTime = 0;
  float _remainLeagueTimestartup = 0;
  std::int64_t _remainRankTime = 0;
  bool _isNextStart = false;
  bool _isInformationSend = true;
  bool _isInit = false;
  int _noticeToken = 0;
};
