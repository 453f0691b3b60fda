#include "features/privateland/ui/UIActorInfoPopup.h"

#include <string>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/ui/PrivateLandUiParts.h"
#include "services/StringsFace.h"

namespace UI::PrivateLand {

using P = PrivateLandUiParts;

void UIActorInfoPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* view = root.AddComponent<UIActorInfoPopup>();
  engine::Transform* top = root.transform();
  view->_backgroundBtn = P::Press(top, "_backgroundBtn", {1280, 720}, {0, 0});
  engine::Transform* panel = P::Fill(top, "_Root", {640, 520}, {0, 0})->sceneObject()->transform();
  view->_titleText = P::Text(panel, "_titleText", {500, 40}, {0, 230});
  view->_closeBtn = P::Press(panel, "_closeBtn", {50, 50}, {290, 230});
  for (int i = 0; i < kSlotCount; ++i) {
    view->_slotLabels.emplace_back(P::Text(panel, "_slot" + std::to_string(i), {560, 34}, {0, 170.0f - 40.0f * i}));
  }
  engine::RichTextLabel* caption = nullptr;
  view->_changeEquipItemBtn = P::Press(panel, "_changeEquipItemBtn", {220, 60}, {-130, -220}, &caption);
  view->_changeEquipItemBtnText = caption;
  view->_detachAllItemBtn = P::Press(panel, "_detachAllItemBtn", {220, 60}, {130, -220}, &caption);
  view->_detachAllItemBtnText = caption;
  root.SetActive(wasActive);
}

void UIActorInfoPopup::Awake() {
  P::PutKey(_titleText.Get(), "mannequin_ui_title");
  P::PutKey(_changeEquipItemBtnText.Get(), "mannequin_change_equip");
  P::PutKey(_detachAllItemBtnText.Get(), "mannequin_all_unequip");
  engine::Ref<UIActorInfoPopup> self(this);
  const auto close = [self] {
    if (UIActorInfoPopup* view = self.Get()) view->Hide(false);
  };
  P::OnClick(_closeBtn.Get(), kCloseSound, close);
  P::OnClick(_backgroundBtn.Get(), kCloseSound, close);
  P::OnClick(_changeEquipItemBtn.Get(), kClickSound, [self] {
    UIActorInfoPopup* view = self.Get();
    if (view && view->_onChange) view->_onChange();
  });
  P::OnClick(_detachAllItemBtn.Get(), kClickSound, [self] {
    UIActorInfoPopup* view = self.Get();
    if (view && view->_onDetachAll) view->_onDetachAll();
  });
}

void UIActorInfoPopup::ShowMannequinPopup(std::int64_t actor, const std::vector<KVNF::InvenItem>& lstItem,
                                          bool isMine) {
  _targetActor = actor;
  RefreshItemList(lstItem);
  if (_changeEquipItemBtn) _changeEquipItemBtn->SetInteractable(isMine);
  if (_detachAllItemBtn) _detachAllItemBtn->SetInteractable(isMine);
}

void UIActorInfoPopup::RefreshItemList(const std::vector<KVNF::InvenItem>& lstItem) {
  _lstEquipItem = lstItem;
  for (std::size_t i = 0; i < _slotLabels.size(); ++i) {
    std::string name;
    if (i < _lstEquipItem.size()) {
      const auto row = GameItemData::Find(_lstEquipItem[i].item().key());
      name = row ? StringsFace::Text(row->stringIdx.str()) : std::to_string(_lstEquipItem[i].item().key());
    }
    P::Put(_slotLabels[i].Get(), name);
  }
}

bool UIActorInfoPopup::IsShow() const { return sceneObject()->activeInHierarchy(); }

void UIActorInfoPopup::Hide(bool isWhisper) { CloseAll(!isWhisper); }

}  // namespace UI::PrivateLand
