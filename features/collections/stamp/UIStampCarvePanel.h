#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameStampData.h"
#include "data/rows/GameStampTypeData.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/collections/stamp/UIStampScrollItem.h"
#include "features/collections/stamp/UIStampSkillItem.h"
#include "ui/framework/MirelImage.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"

namespace KVNF {
class StampInfo;
}
namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class ToggleGroup;
class Transform;
}  // namespace engine

// The stamp window's first tab. On the right every stamp type with its
// icon, name and level; on the left the picked stamp: its name and level,
// its symbol, the equip (carve) button, the button to the develop tab and
// its special skills with their values. Carving plays a short animation
// during which the window takes no input. The tab reads the window's
// state (last stamp list, skill cache) through its default instance and
// announces the two buttons' presses, which the window observes.
class UIStampCarvePanel : public UIWindow {
 public:
  static constexpr int kEffectCount = 3;
  static constexpr float kCarveSeconds = 1.5f;
  static constexpr float kOtherSymbolAlpha = 0.33333334f;
  static constexpr const char* kSymbolFolder = "UI/Mirel/Stamp/";
  static constexpr const char* kSymbolNames[kEffectCount] = {
      "qb_stamp_2022_img_symbol01", "qb_stamp_2022_img_symbol02", "qb_stamp_2022_img_symbol03"};

  static UIStampCarvePanel* Build(engine::Transform* parent);
  static std::string SymbolPath(int index);

  engine::Ref<engine::RichTextLabel> acNameLvText, acTitleText, TextSpec, TextCarve, StampLevelUpBtnText;
  MirelImage StampIconImage;
  std::vector<MirelImage> StampIconArray;
  // The stamp type list and the special-skill list: recycling lists over
  // their scroll areas, cells made from the "StampItem" and
  // "PanelSpecItem" templates in the areas' contents.
  engine::Ref<engine::ScrollRect> acStampListScrollView, ScrollRectSpec;
  engine::Ref<engine::ToggleGroup> _toggleGroup;
  engine::Ref<engine::Button> EquipButton, StampLevelUpBtn;
  engine::Ref<engine::SceneObject> stampLevelupNoti;
  engine::Ref<engine::SceneObject> eff_DevelopPanel_StampIconImage_Guard, eff_DevelopPanel_StampIconImage_Fertility,
      eff_DevelopPanel_StampIconImage_Battle;
  engine::Ref<engine::SceneObject> eff_DevelopPanel_StampIconImage_Guard_Backglow,
      eff_DevelopPanel_StampIconImage_Fertility_Backglow, eff_DevelopPanel_StampIconImage_Battle_Backglow;
  engine::Ref<engine::SceneObject> eff_DevelopPanel_StampIconImage_ButtonGlow, eff_DevelopPanel_StampIconImage_NoStamp;
  std::vector<engine::Ref<engine::SceneObject>> StampIconImageEffects, SelectedStampIconImageEffects;
  std::unique_ptr<UICommonScrollView<UIStampScrollItem>> _uiStampScrollView;
  std::unique_ptr<UICommonScrollView<UIStampSkillItem>> _uiSpecItemScrollView;

  void Show(const KVNF::StampInfo* equipped);
  void Hide();
  void Refresh();
  void SetEquipped(int stampKey);
  void PlayCarvedEffect(int stampKey);
  void NoticeUpdate();
  // The two buttons' presses with the shown stamp's key; the stamp window
  // observes them.
  engine::Event<int> CarvePressed;
  engine::Event<int> LevelUpPressed;
  void ShowSelectedEfect(int index);
  void OnClickCarveButton();
  void OnClickLevelUpButton();
  void StampListToggleChange(int index, bool on);

  int SelectedIndex() const { return _selectedIndex; }
  int SelectedPageIndex() const { return _selectedPageIndex; }
  int EquippedIndex() const { return _equippedIndex; }
  int CurStampType() const { return _curStampType; }
  bool IsCarving() const { return _carving.IsRunning(); }
  const std::vector<int>& NotiList() const { return notiList; }
  int SkillCount() const { return static_cast<int>(_skillShown); }
  // The cell shown for a list position; none while it is out of view.
  UIStampScrollItem* StampCell(int index) const;
  UIStampSkillItem* SkillCell(int index) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void MakeLists();
  // The cells bound to a list position now.
  std::vector<UIStampScrollItem*> ShownStampCells() const;
  void StampListUpdateItem(int index, UIStampScrollItem* cell);
  void UpdateSpecItem(int index, UIStampSkillItem* item);
  void LeftSideUpdate(int stampKey);
  void SetStampIconImage(int index);
  void ShowEffect(const std::vector<engine::Ref<engine::SceneObject>>& effects, int index, bool on);
  void StopCarving();
  void ListenNotices(bool on);
  engine::Routine Carve(int index);
  int StampTypeAt(int index) const;

  GameStampTypeData::List _stampTypeList;
  int _selectedIndex = -1;
  int _selectedPageIndex = 0;
  int _equippedIndex = -1;
  std::map<int, GameStampData::List> _dicCachedSpec;
  // The special skills listed (the step-1 rows of _curStampType).
  GameStampData::List _specRows;
  int _curStampType = -1;
  engine::RoutineHandle _carving;
  std::vector<int> notiList;
  std::size_t _skillShown = 0;
  engine::EventToken _noticeToken;
  bool _listening = false;
};
