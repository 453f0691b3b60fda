#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/collections/book/UIPictorialSkillItem.h"
#include "net/connector/records/skill.pb.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"

class GameSkillAEControlData;
class UIPictorialSkillDetailPanel;
namespace engine {
class Button;
class Image;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Slider;
class Transform;
}  // namespace engine

// The book-skill page of the pictorial book: the book level and
// experience, the book skills with their levels and effects, the selected
// skill's detail with its upgrade, and the reset that returns the points
// spent for a price. It asks and hears through the growth request layer;
// only replies about the book skills change what it holds.
class UIPictorialSkillListPanel : public UIWindow {
 public:
  using List = UICommonScrollView<UIPictorialSkillItem>;
  static constexpr int kContentsCollection = 5;
  static constexpr int kResetItemIconId = 174;
  static constexpr int kResetPriceId = 175;
  static constexpr int kResetHeldItem = 8003;

  static UIPictorialSkillListPanel* Build(engine::Transform* parent);

  engine::Ref<engine::ScrollRect> ScrollRectSkillList;
  engine::Ref<engine::SceneObject> _itemObj;
  engine::Ref<UIPictorialSkillDetailPanel> PanelSkillDetail;
  engine::Ref<engine::Button> ButtonReset;
  engine::Ref<engine::RichTextLabel> TextReset;
  engine::Ref<engine::Image> SkillResetIcon;
  engine::Ref<engine::RichTextLabel> SkillResetCount;
  engine::Ref<engine::Slider> _pictorialLevelSlider;
  engine::Ref<engine::RichTextLabel> _pictorialLevelText;
  engine::Ref<engine::RichTextLabel> _pictorialExpText;

  void Show();
  void Hide();
  bool IsShow() const;
  void UpdateResetItem();
  void MakeSkillList();
  void DoUpgrade(int skillKey, int current);
  void OnClickReset();
  void OnSkillListRes(const KVNF::sc_skill_list_res& res);
  void OnSkillChangeRes(const KVNF::sc_skill_change_res& res);

  int SelectedSkillIndex() const { return _selectedSkillIndex; }
  std::vector<int> SkillKeys() const;
  int AppliedLevel(int skillKey) const;
  bool IsListMade() const { return _uiSkillScrollView != nullptr; }
  UIPictorialSkillItem* Cell(int index) { return _uiSkillScrollView ? _uiSkillScrollView->Get(index) : nullptr; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine StartUp();
  void UpdateSkillListItem(int index, UIPictorialSkillItem* cell);
  void SelectSkill(int index, UIPictorialSkillItem* cell);
  void SetSkillDetail(int skillKey);
  void ShowResetConfirm(const KVNF::sc_skill_change_res& res);
  void DrawBookLevel();
  void ApplyChanges(const KVNF::sc_skill_change_res& res);
  // A reply about the book skills: flagged so, or naming one of them, and
  // no other growth's.
  bool IsBookSkillReply(const KVNF::sc_skill_change_res& res) const;
  // While shown, a change of the bag redraws the reset price.
  void SubscribeInventory();

  int _selectedSkillIndex = 0;
  std::vector<std::pair<std::shared_ptr<GameSkillAEControlData>, int>> _skillList;
  std::unique_ptr<List> _uiSkillScrollView;
  std::vector<KVNF::Skill> _appliedSkillList;
  bool _isShowResetAskPopup = false;
  bool _isTopTapNotice = false;
  engine::EventToken listToken_;
  engine::EventToken changeToken_;
  bool subscribed_ = false;
};
