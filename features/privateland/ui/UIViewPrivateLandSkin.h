#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Transform;
}  // namespace engine

namespace UI::PrivateLand {

class UIViewPrivateLandObjectView;
class UIViewPrivateLandSkinItem;

// The skin tab of the land management panel: the owned land skins with
// their size and conditions, and the change to the selected one, with a
// warning first when the new land is smaller in either direction. Main
// thread only.
class UIViewPrivateLandSkin : public UIWindow {
 public:
  static UIViewPrivateLandSkin* Build(engine::Transform* parent);

  // From an answer of the land tab; none redraws from the kept list.
  void Set(const KVNF::sc_housing_info_res* information);
  void SendSkinChange();
  void OnClickApply();
  // After the change's question: straight on when the selected land is at
  // least as large in both directions, else after the smaller-land warning.
  void ConfirmChange();
  void Select(int index);

  const std::vector<KVNF::InvenItem>& Skins() const { return _skins; }
  int EquippedIndex() const { return _equipped; }
  int SelectedIndex() const { return _selected; }
  UIViewPrivateLandSkinItem* Row(int index);

  engine::Ref<engine::RichTextLabel> _title, _applyLabel;
  engine::Ref<engine::Button> _buttonApply;
  // Closer to and farther from the preview's model, 0.25 a press.
  engine::Ref<engine::Button> _buttonZoomIn, _buttonZoomOut;
  static constexpr float kZoomStep = 0.25f;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _rowTemplate;
  // The selected skin's turnable preview.
  engine::Ref<UIViewPrivateLandObjectView> _preview;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpdateRow(int index, UIViewPrivateLandSkinItem* row);
  void RefreshApply();
  void OnChanged(const KVNF::sc_housing_info_change_res& res);

  std::vector<KVNF::InvenItem> _skins;
  int _equipped = -1;
  int _selected = -1;
  std::unique_ptr<UICommonScrollView<UIViewPrivateLandSkinItem>> _list;
  bool _destroyed = false;
};

}  // namespace UI::PrivateLand
