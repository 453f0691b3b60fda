/*
 * Keeps a copy of the server's height slots together with the equipped and the selected index, and
 * derives the details and the apply permission from them. Set has to deliver an answer before
 * Select, OnClickApply or SendHeightChange have an effect, because each looks its slot up in that
 * copy.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Transform;
}  // namespace engine

namespace UI::PrivateLand {

class UIViewHighConstraintsItem;
class UIViewPrivateLandHighItem;

// The height tab of the land management panel: the heights the land can
// take, what the selected one needs (items, a land level, a tower floor
// reached) and the change to it. Main thread only.
class UIViewPrivateLandHigh : public UIWindow {
 public:
  static UIViewPrivateLandHigh* Build(engine::Transform* parent);

  void Set(const KVNF::sc_housing_info_res& information);
  void RefreshSelectHighInformation();
  void Select(int index);
  void OnClickApply();
  void SendHeightChange();

  int EquippedIndex() const { return _equipped; }
  int SelectedIndex() const { return _selected; }
  // Result of the last detail refresh; the apply button is given the same value.
  bool IsApplyAllowed() const { return _applyAllowed; }
  const std::vector<engine::Ref<UIViewHighConstraintsItem>>& Constraints() const { return _constraints; }
  int ConstraintCount() const { return _constraintCount; }

  engine::Ref<engine::RichTextLabel> _equippedTitle, _equippedHigh, _selectedHigh, _nextHigh, _applyLabel, _costCount;
  engine::Ref<engine::Image> _costIcon;
  engine::Ref<engine::Button> _buttonApply;
  engine::Ref<engine::SceneObject> _constraintsGroup, _rowTemplate;
  engine::Ref<engine::ScrollRect> _scrollRect;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  UIViewHighConstraintsItem* TakeConstraint();
  void UpdateRow(int index, UIViewPrivateLandHighItem* row);
  const KVNF::Housing_info_StageHigh_Slot_Info* Slot(int index) const;

  // Replaced as a whole by Set; the row indices and the two indices below refer to it.
  std::vector<KVNF::Housing_info_StageHigh_Slot_Info> _slots;
  KVNF::PrivateStage_Default_Info _defaultInfo;
  // Pool of condition lines. The first _constraintCount are in use, the rest are hidden.
  std::vector<engine::Ref<UIViewHighConstraintsItem>> _constraints;
  std::unique_ptr<UICommonScrollView<UIViewPrivateLandHighItem>> _list;
  // -1 means that no slot matched the equipped key.
  int _equipped = -1;
  int _selected = -1;
  int _constraintCount = 0;
  bool _applyAllowed = false;
  // Set in OnDestroy and tested by Set, for answers that arrive late.
  bool _destroyed = false;
};

}  // namespace UI::PrivateLand
