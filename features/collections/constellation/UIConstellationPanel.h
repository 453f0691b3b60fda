#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/rows/GameConstellationData.h"
#include "data/rows/GameContentsMapData.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/collections/constellation/UIConstellationModeType.h"
#include "features/collections/constellation/UIConstellationSlotItem.h"
#include "net/connector/records/collection_book.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/skill.pb.h"
#include "ui/framework/MirelImage.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

class ShowUIContentsParam;
class UIConstellationTalentListItem;
class UIConstellationTalentSlot;
namespace engine {
class Button;
class RectTransform;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class ToggleGroup;
class Transform;
}  // namespace engine

// The constellation window, a main content of the contents top bar. The
// player browses every constellation in the preview list and chooses one
// (a server action); the chosen constellation's page then raises its
// talents with the constellation currency, puts them into the talent
// slots that open with the character's progress, takes them out again,
// and resets the choice at a price. Every change goes through the growth
// requests and the window shows what the replies say; it listens to the
// growth replies only while it is enabled. Each showing starts from the
// constructed state (hiding destroys the window).
class UIConstellationPanel : public KVUI::UITemplateBehaviour<UIConstellationPanel>, public IMainLayerUIContents {
 public:
  using ModeType = UIConstellationModeType;
  static constexpr const char* kTemplatePath = "GUI/Templates/CharacterDevelopment/UIConstellationPanel";
  static constexpr const char* kBuilder = "UIConstellationPanel";
  static constexpr const char* kContentsType = "constellation";
  static constexpr int kResetItemId = 166;
  static constexpr int kResetItemCountId = 167;
  static constexpr int kNoResetItemKey = 112;
  static constexpr int kSlotCount = 6;
  static constexpr int kPoolStep = 6;

  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  static void Open();

  engine::Ref<engine::SceneObject> _root, _loadingImage, _fullScreenImage, _talentSlotArea, _previewListArea;
  // The root's entrance slides it from the origin marker to the target one.
  engine::Ref<engine::SceneObject> _moveOriginPos, _moveTargetPos;
  engine::Ref<engine::SceneObject> _nextPageBg, _prevPageBg;
  engine::Ref<engine::Transform> _previewContent, _talentContent;
  engine::Ref<engine::ScrollRect> _previewScroll;
  // The talent entries' select toggles: one picked at a time, none allowed.
  engine::Ref<engine::ToggleGroup> _talentToggleGroup;
  // The talent list's frame and the side glow take the next-page frames in
  // the chosen mode and the previous-page frames in the preview mode.
  engine::Ref<engine::RectTransform> _talentListRect, _LeftSideGlowBg;
  engine::Ref<engine::RectTransform> _SkillRectNext, _SkillRectPrev, _LeftSideGlowBgRectNext, _LeftSideGlowBgRectPrev;
  engine::Ref<engine::RichTextLabel> _nameText, _selectBtnText, _resetBtnText, _resetCountText;
  engine::Ref<engine::Button> _selectBtn, _resetBtn;
  // The reset item's icon on the reset button.
  MirelImage _resetIcon;
  std::vector<engine::Ref<engine::SceneObject>> _backgrounds;
  // The preview list: a recycling list over its scroll area, cells made
  // from the "UIConstellationSlotItem" template in the area's content.
  std::unique_ptr<UICommonScrollView<UIConstellationSlotItem>> _uiConstellationSlotItemScrollView;
  std::vector<engine::Ref<UIConstellationTalentListItem>> _uiTalentScrollItemPool;
  std::vector<engine::Ref<UIConstellationTalentListItem>> _uiActivatedTalentScrollItemList;
  std::vector<engine::Ref<UIConstellationTalentSlot>> _uiConstellationTalentSlots;

  UIConstellationPanel();
  ~UIConstellationPanel() override;

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  bool IsShow() const;

  void OnConstellationInfoRes(const KVNF::sc_constellation_info_res& msg);
  void OnSkillListRes(const KVNF::sc_skill_list_res& msg);
  void OnSkillChangeRes(const KVNF::sc_skill_change_res& msg);
  void OnConstellationActRes(const KVNF::sc_constellation_action_res& msg);

  void ChangeMode(ModeType mode);
  void OnClickedConstellation(int position);
  void OnClickSelect();
  void OnClickReset();
  void OnTouchSlot(int position);
  void OnRemoveSlot(int position);
  void SkillListToggleChange(int index, bool on);
  void ShowResetConfirm(int itemKey, std::int64_t count);

  ModeType CurMode() const { return _curSelectMode; }
  int CurrentConstellationKey() const { return _currentConstellationKey; }
  int SelectedConstellationKey() const { return _selectedConstellationKey; }
  bool IsSelectedConstellation() const { return _isSelectedConstellation; }
  int SelectedSkillKey() const { return _selectedSkillKey; }
  const std::vector<int>& SkillList() const { return _skillList; }
  const std::vector<KVNF::SkillSlot>& ServerSlotList() const { return _serverSlotList; }
  const std::vector<KVNF::Skill>& ServerSPSkillList() const { return _serverSPSkillList; }
  // The preview cell shown for a list position; none while out of view.
  UIConstellationSlotItem* PreviewCell(int position) const;
  int UsedSlotCount() const { return static_cast<int>(_slotDataList.size()); }
  const GameContentsMapData* SlotRow(std::size_t position) const {
    return position < _slotDataList.size() ? _slotDataList[position].get() : nullptr;
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void MakePreviewList();
  void BindPreviewCell(int position, UIConstellationSlotItem* cell);
  void ShowConstellation(int key);
  void RebuildSkillKeys();
  void SetUpSlots();
  void RefreshSlotThumbnails();
  void RebuildTalentList();
  void SetLayout(ModeType mode);
  void ClearSelection(bool allTogglesOff);
  void TogglesOff();
  void CountResetItems();
  void RefreshRegisteredMarks();
  void PushBackEntry();
  void PopBackEntry();
  void SendChange(int action, int key, int value, bool bcommit = false, int constellationKey = 0);
  UIConstellationTalentListItem* TakeFromPool();
  bool HasSlotSkill(int skillKey) const;
  bool IsConstellationChange(const KVNF::sc_skill_change_res& msg) const;
  void SetSelectButton(bool usable, const char* textKey);

  std::vector<GameConstellationData::Ptr> _constellationDataList;
  std::vector<GameContentsMapData::Ptr> _slotDataList;
  std::vector<KVNF::SkillSlot> _serverSlotList;
  std::vector<KVNF::Skill> _serverSPSkillList;
  GameConstellationData::Ptr _constellationData;
  std::vector<int> _skillList;
  int _currentConstellationKey = -1;
  int _selectedConstellationKey = -1;
  bool _isSelectedConstellation = false;
  int _selectedSkillKey = -1;
  int _levelUpSkillKey = -1;
  std::int64_t _curResetItemCount = 0;
  std::int64_t _curResetItemRequireCount = 0;
  std::int64_t _curLevelUpItemCount = 0;
  ModeType _curSelectMode = ModeType::PreviewList;
  bool _bFirstShowCheck = true;
  bool _backEntryPushed = false;
  engine::EventToken _skillListToken, _skillChangeToken, _actToken, _infoToken;
  bool _subscribed = false;
};
