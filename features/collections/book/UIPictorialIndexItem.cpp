/*
 * Holds a heading drawing and an entry drawing in one cell and shows one of them at a time.
 * SetParent and SetChild hide the other drawing before they fill their own, so a reused cell can
 * change kind without being rebuilt. Which drawing is active is the only record of the kind, and
 * IsParent reads it back.
 */
#include "features/collections/book/UIPictorialIndexItem.h"

#include "engine/core/SceneObject.h"
#include "features/collections/book/UIPictorialIndexChild.h"
#include "ui/framework/UiParts.h"

// Both drawings are active until the first SetParent or SetChild chooses one.
engine::SceneObject* UIPictorialIndexItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "PanelIndexItem", {280, 56}, {0, 0});
  auto* cell = root->AddComponent<UIPictorialIndexItem>();
  cell->PanelParent = UIPictorialIndexParent::Build(root->transform());
  cell->PanelChild = UIPictorialIndexChild::Build(root->transform());
  return root;
}

void UIPictorialIndexItem::SetParent(const std::string& label, const std::string& iconPath, bool selected,
                                     FoldState foldState, Click onClick, long long /*monLeftTabIdx*/) {
  UIPictorialIndexParent* parent = PanelParent.Get();
  if (UIPictorialIndexChild* child = PanelChild.Get()) child->sceneObject()->SetActive(false);
  if (!parent) return;
  parent->sceneObject()->SetActive(true);
  // Each binding clears the not-visited marker, so SetNotVisit has to come after SetParent.
  parent->SetTextNovisitLabel(false);
  parent->SetLabel(label, foldState);
  parent->SetSelected(foldState == FoldState::None ? selected : foldState == FoldState::Open);
  parent->SetIcon(iconPath);
  parent->SetFoldState(foldState);
  parent->SetOnClickParentButtonListener(std::move(onClick));
}

// The red dot is left alone here and in SetParent. A reused cell keeps the dot of its last row
// until SetNoti is called, with false as well as true.
void UIPictorialIndexItem::SetChild(const std::string& label, bool selected, Click onClick, bool /*bLastIndex*/) {
  UIPictorialIndexChild* child = PanelChild.Get();
  if (UIPictorialIndexParent* parent = PanelParent.Get()) parent->sceneObject()->SetActive(false);
  if (!child) return;
  child->sceneObject()->SetActive(true);
  child->SetLabel(label);
  child->SetSelected(selected);
  child->SetOnClickChildButtonListener(std::move(onClick));
}

// isChild must match the kind last set, or the dot changes on the hidden drawing.
void UIPictorialIndexItem::SetNoti(bool active, bool isChild) {
  if (isChild) {
    if (UIPictorialIndexChild* child = PanelChild.Get()) child->SetcChildNoti(active);
  } else if (UIPictorialIndexParent* parent = PanelParent.Get()) {
    parent->SetParentNoti(active);
  }
}

void UIPictorialIndexItem::SetNotVisit(bool active) {
  if (UIPictorialIndexParent* parent = PanelParent.Get()) parent->SetTextNovisitLabel(active);
}

bool UIPictorialIndexItem::IsParent() const {
  const UIPictorialIndexParent* parent = PanelParent.Get();
  return parent && parent->sceneObject()->activeSelf();
}
