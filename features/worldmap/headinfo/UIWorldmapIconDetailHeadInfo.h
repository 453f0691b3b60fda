/*
 * Keeps one popup for the detail list of a capsule. Show takes the capsule's id, the flags that
 * decide which tabs exist and the marker that opened it. The chosen tab decides which rows fill
 * _lstDetailHeadInfoItemData, and DetailListUpdateItem binds one of those rows to an item by
 * index. Tabs and rows are addressed by index, so an index has a meaning only until its list is
 * filled again.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/worldmap/map/WorldmapIconType.h"
#include "features/worldmap/panel/WorldmapIconType.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class RectTransform;
class SceneObject;
class ScrollRect;
}  // namespace engine
class UICatagoryTab;
class UIWorldmapIconDetailHeadInfoItem;
class UIWorldmapIconHeadInfo;

// The detail list a head-info marker opens: the quests, party members,
// friends (and NPCs) of the marker's capsule under tabs, each row with its
// action (a profile, auto-play of the quest, the walk to the NPC). It
// stays on screen, closes on a press outside it and shows its marker again
// when it closes. Main thread only.
class UIWorldmapIconDetailHeadInfo : public UIPanel<UIWorldmapIconDetailHeadInfo>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/WorldMap/UIWorldmapIconDetailHeadInfo";
  static constexpr const char* kBuilder = "UIWorldmapIconDetailHeadInfo";
  static constexpr int kTabSlots = 4;
  // With a screen 1920 wide and a popup 500 wide, the popup's centre can go no further right than
  // 1920 - 10 - 250 = 1660.
  static constexpr float kScreenMargin = 10.0f;
  static constexpr float kTouchAreaStartScale = 0.2f;
  static constexpr float kTouchAreaPopSeconds = 0.07f;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void RegisterTemplate();
  static UIWorldmapIconDetailHeadInfo* BuildTemplate(engine::SceneObject& root);

  // One row before it is bound to an item. Which fields matter depends on the kind of row: a
  // friend's profile needs guid and nickName, auto-play needs questId, and partyNumber is the
  // number on a party member's icon.
  struct DetailHeadInfoItemData {
    WorldmapIconType iconType = WorldmapIconType::MAX;
    std::string descStr;
    std::string guid;
    std::string questId;
    std::string nickName;
    std::string iconPath;
    int partyNumber = 0;
  };

  void Show(const std::string& target_cuid, WorldmapIconFlag catagoryTabFlag, UIWorldmapIconHeadInfo* uiHeadInfo,
            WorldmapIconFlag selectTabFlag);
  void SetPosition(const engine::Vector3& pos);
  void PopTouchArea();
  static std::string GetIconPath(WorldmapIconType type);
  // Choosing the tab that is already selected leaves the rows as they are, even if the data behind
  // them has changed.
  void OnChangeCatagoryTab(int index);
  void SetQuest();
  void SetPartyMember();
  void SetFriendMember();
  void SetNPC();
  void Refresh();
  void DetailListUpdateItem(int index, UIWorldmapIconDetailHeadInfoItem* item);
  void Hide() override;
  bool IsShow() const override;

  const std::vector<DetailHeadInfoItemData>& Rows() const { return _lstDetailHeadInfoItemData; }
  const std::vector<WorldmapIconFlag>& TabTypes() const { return _lstCatagoryTabType; }
  int SelectedTab() const { return _currentSelectedTab; }

  engine::Ref<UICatagoryTab> _iconCatagoryTab;
  engine::Ref<engine::RectTransform> _touchAreaTransform;
  engine::Ref<engine::ScrollRect> _iconListScrollView;
  engine::Ref<engine::SceneObject> _iconInfoItem;

 protected:
  void Update() override;

 private:
  void BindFriend(const DetailHeadInfoItemData& data, UIWorldmapIconDetailHeadInfoItem* item, bool party);

  // A Ref and not a plain pointer, as the marker is an object of its own that can be destroyed
  // while the list is open.
  engine::Ref<UIWorldmapIconHeadInfo> _uiHeadInfo;
  // -1 is no tab's index, so even tab 0 differs from it.
  int _currentSelectedTab = -1;
  std::string _currentCUID;
  std::vector<DetailHeadInfoItemData> _lstDetailHeadInfoItemData;
  std::unique_ptr<UICommonScrollView<UIWorldmapIconDetailHeadInfoItem>> _uiItemListScrollView;
  // Runs parallel to the tabs: with ALL, FRIEND and QUEST_ACTIVE, index 2 is the quest tab.
  std::vector<WorldmapIconFlag> _lstCatagoryTabType;
};
