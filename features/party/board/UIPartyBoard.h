#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/party/board/PartyBoardTabs.h"
#include "features/party/board/UIPartyBoardItem.h"
#include "features/party/board/UIPartyBoardLeftTabItem.h"
#include "features/party/board/UIPartyContentsTabItem.h"
#include "net/connector/records/party.pb.h"
#include "net/session/model/KVNFCopyClassPartyBoardInfo.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class RichTextLabel;
class ScrollRect;
class SceneObject;
}  // namespace engine

// The party board: a content tab per board row (a tower or the instant
// dungeons), a left tree of the selected content's tabs (floor groups of
// the tower opened to all floors and single floors, or the dungeons of the
// dungeon list opened to their difficulties, locked beyond one more than
// the dungeons cleared), and the parties listed for the selected tab with
// their join buttons. A content panel of the contents top bar, destroyed
// when it closes. While enabled it hides with the d-pad and follows party
// pushes, so that its join buttons follow the player's party. The
// dungeons' difficulties come once the dungeons answered the group's info
// request; a locked one asks the server nothing.
class UIPartyBoard : public KVUI::UITemplateBehaviour<UIPartyBoard>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Party/UIPartyBoard";
  static constexpr const char* kBuilder = "UIPartyBoard";
  static constexpr int FLOOR_GROUP_COUNT = PartyBoardTabs::FLOOR_GROUP_COUNT;
  static constexpr int ALL_FLOOR_CODE = PartyBoardTabs::ALL_FLOOR_CODE;
  static constexpr int GROUP_FLOOR_CODE = PartyBoardTabs::GROUP_FLOOR_CODE;
  // Content tabs scroll, 320 wide, beyond this many.
  static constexpr int kFixedContentsTabs = 5;
  static constexpr float kScrollingContentsTabWidth = 320;

  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIPartyBoard();
  ~UIPartyBoard() override;

  engine::Ref<engine::ScrollRect> _contentsTabScrollRect, _selectTabScrollRect, _boardItemScrollRect;
  engine::Ref<UIPartyContentsTabItem> _contentsTabTemplate;
  engine::Ref<UIPartyBoardLeftTabItem> _selectTabTemplate;
  engine::Ref<UIPartyBoardItem> _boardItemTemplate;
  engine::Ref<engine::SceneObject> _boardObject, _emptyBoardObject;
  engine::Ref<engine::RichTextLabel> _emptyBoardText;
  engine::Ref<engine::RichTextLabel> _levelHeader, _memberHeader, _introHeader, _joinHeader;

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& args) override;
  void OnHide(ShowUIContentsParam* param) override;
  bool IsShow() const;

  void ClickContentsTab(int index);
  void ClickSelectTab(const LeftTabData& tab);
  void ClickChildItem(const LeftTabData& tab);
  void SendPartyBoardList(const LeftTabData& tab);
  void ResponsePartyBoardList(const KVNF::sc_partyboard_list_res& record);
  void MakeBoardList(int count, bool isLocked);
  void OnPartyUpdate();

  static int GetMaxFloor(int towerKey) { return PartyBoardTabs::GetMaxFloor(towerKey); }
  static int GetFirstFloor(int floor) { return PartyBoardTabs::GetFirstFloor(floor); }

  // ---- state, for the cells and tests ----
  const std::vector<std::string>& ContentsNames() const { return _contentsNameList; }
  const std::vector<LeftTabData>& LeftTabs() const { return _tabs.Tabs(); }
  const std::vector<std::unique_ptr<KVNFCopyClass::PartyBoardInfo>>& BoardInfos() const { return _boardInfoList; }
  const std::vector<KVNF::TtowerFloor>& VisitedMax() const { return _visitedMax; }
  int SelectedContentsIndex() const { return _selectedContentsIndex; }
  int SelectedParentID() const { return _selectedParentID; }
  int SelectedChildID() const { return _selectedChildID; }
  float ContentsTabWidth() const { return _contentsTabWidth; }
  UIPartyBoardItem* BoardCell(int index) { return _uiBoardItemScroll ? _uiBoardItemScroll->Get(index) : nullptr; }
  UIPartyBoardLeftTabItem* LeftTabCell(int index) {
    return _uiSelectTabScroll ? _uiSelectTabScroll->Get(index) : nullptr;
  }
  UIPartyContentsTabItem* ContentsTabCell(int index) {
    return _uiContentsTabScroll ? _uiContentsTabScroll->Get(index) : nullptr;
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitControl();
  void SetUpContentsTabs();
  void RefreshContentsTabs();
  void RefreshLeftTabs();
  void BuildParents(int contentsIndex);
  // Opens the parent's children: at once for a tower, after the group's
  // info answer for a dungeon; `then` runs once they are there.
  void OpenParent(const LeftTabData& parent, std::function<void()> then);
  void SelectFirstChild();
  void ShowEmptyBoard(bool isLocked);
  void OnUpdateContentsTab(int index, UIPartyContentsTabItem* cell);
  void OnUpdateLeftTab(int index, UIPartyBoardLeftTabItem* cell);
  void OnUpdateBoardItem(int index, UIPartyBoardItem* cell);

  std::unique_ptr<UICommonScrollView<UIPartyContentsTabItem>> _uiContentsTabScroll;
  std::unique_ptr<UICommonScrollView<UIPartyBoardLeftTabItem>> _uiSelectTabScroll;
  std::unique_ptr<UICommonScrollView<UIPartyBoardItem>> _uiBoardItemScroll;
  std::vector<std::string> _contentsNameList;
  PartyBoardTabs _tabs;
  std::vector<std::unique_ptr<KVNFCopyClass::PartyBoardInfo>> _boardInfoList;
  std::vector<KVNF::TtowerFloor> _visitedMax;
  int _selectedContentsIndex = -1;
  int _selectedParentID = 0;
  int _selectedChildID = 0;
  float _contentsTabWidth = 0;
  engine::EventToken _partyPushToken{};
  engine::EventToken _boardJoinedToken{};
  bool _listening = false;
  bool _isInit = false;
};
