/*
 * Builds and runs one cell of the left page list. The owner gives it an index, a name and a click
 * listener, and a click reports the index before the cell marks itself. Selection and notice have
 * no fields of their own: they are the active state of the selected image and the red dot. SetData
 * may run many times on the same cell, since the list reuses cells for other indexes.
 */
#include "features/cashshop/ui/UILeftIndexItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace {
constexpr engine::Vector2 kSize{220, 64};
// The tutorial's value type of an index target.
constexpr int kIndexValueType = 0;
}  // namespace

UILeftIndexItem* UILeftIndexItem::Build(engine::Transform* parent, const char* name) {
  engine::SceneObject* root = UiParts::Rect(parent, name, kSize, {0, 0});
  if (engine::RectTransform* rect = engine::RectTransform::Of(root)) {
    // Anchor and pivot both sit at the top centre, so the cell's position is measured downwards
    // from the upper edge of its parent.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
  }
  // Receives the caption the button comes with. It is hidden below because the cell shows its name
  // in its own label.
  engine::RichTextLabel* text = nullptr;
  engine::Button* face =
      UiParts::CaptionButton(root->transform(), "Button", kSize, {0, 0},
                             UITheme::SlatePanel(UITheme::kButtonShade), "Text", UITheme::kFontSmall, &text);
  auto* cell = root->AddComponent<UILeftIndexItem>();
  cell->button = face;
  cell->defaultImage =
      UiParts::Panel(face->transform(), "Default", kSize, {0, 0}, UITheme::SlatePanel(0.2f))->sceneObject();
  cell->selectedImage =
      UiParts::Panel(face->transform(), "Selected", kSize, {0, 0}, UITheme::SlatePanel(0.45f))->sceneObject();
  cell->label = UiParts::RichLabel(face->transform(), "Label", kSize, {0, 0}, 22);
  cell->redDot =
      UiParts::Panel(face->transform(), "RedDot", {14, 14}, {96, 22}, UITheme::SlatePanel(0.8f))->sceneObject();
  // The name lies above the images.
  if (text) text->sceneObject()->SetActive(false);
  cell->selectedImage->SetActive(false);
  cell->redDot->SetActive(false);
  return cell;
}

void UILeftIndexItem::Awake() {
  // A missing button leaves _isWired false, so a later call could still wire the cell.
  if (_isWired || !button) return;
  _isWired = true;
  const engine::Ref<UILeftIndexItem> self(this);
  button->onClick.Add([self] {
    if (self) self->OnClick();
  });
}

// Shows only the parts every cell has. The selected image and the red dot are left alone because
// the owner may have set them before Start runs.
void UILeftIndexItem::Start() {
  UiParts::Show(button ? button->sceneObject() : nullptr, true);
  UiParts::Show(defaultImage.Get(), true);
  UiParts::Show(label ? label->sceneObject() : nullptr, true);
}

void UILeftIndexItem::OnClick() {
  // The listener runs first because it may clear the marks of all cells, this one included.
  // Marking the cell before the call would let the listener wipe the mark again.
  if (_onClickIndexButton) _onClickIndexButton(_index);
  SetSelected(true);
}

void UILeftIndexItem::SetData(int index, const std::string& indexName) {
  // Stored before the tutorial registration, because the registered cell answers index queries
  // from this field.
  _index = index;
  // The tutorial service is optional, and without it the cell still gets its index and name.
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The step's tap goes to the row's own control.
    engine::SceneObject* tap = button ? button->sceneObject() : sceneObject();
    TutorialsFace::Get().RegisterDynamicTarget(*tap, *this, *this, kTutorialTag);
  }
  UiParts::SetText(label.Get(), indexName);
}

void UILeftIndexItem::SetNotice(bool isActive) { UiParts::Show(redDot.Get(), isActive); }

void UILeftIndexItem::SetSelected(bool isSelected) { UiParts::Show(selectedImage.Get(), isSelected); }

// A cell without a selected image reads as not selected, whatever SetSelected was given.
bool UILeftIndexItem::IsSelected() const { return selectedImage && selectedImage->activeSelf(); }

bool UILeftIndexItem::HasNotice() const { return redDot && redDot->activeSelf(); }

std::string UILeftIndexItem::Label() const { return label ? label->text() : std::string(); }

TutorialDynamicValue UILeftIndexItem::GetTutorialDynamicItemValue(int valueType, const std::string& /*tag_id*/) {
  // A cell that has had no SetData also answers -1, the starting value of _index.
  return valueType == kIndexValueType ? _index : -1;
}
