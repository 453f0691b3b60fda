/*
 * Makes and reuses list rows by name: row 3 is the child called "row3", and no other index of the
 * rows is kept. To refresh a list, call At and Show for each index from 0 up, then HideFrom with
 * the number of entries.
 */
#include "features/enchant/crafting/UIMakingRow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kFontSize = 22.0f;
constexpr float kLabelInset = 12.0f;

std::string RowName(int index) { return UIMakingRow::kNamePrefix + std::to_string(index); }

}  // namespace

UIMakingRow* UIMakingRow::At(engine::Transform& content, int index, engine::Vector2 size, engine::Vector2 step) {
  // A row found here keeps the size and place it was made with; `size` and `step` count only for a
  // new row. Its old text and handler stay until Show.
  if (engine::Transform* found = content.Find(RowName(index))) {
    found->sceneObject()->SetActive(true);
    return found->sceneObject()->GetComponent<UIMakingRow>();
  }
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(RowName(index), &content);
  engine::RectTransform* rect = engine::RectTransform::Of(object);
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetSizeDelta(size);
  // Measured from the content's top left corner, so a downward list needs a negative y step: (0,
  // -50) puts row 3 at (0, -150).
  rect->SetAnchoredPosition({step.x * static_cast<float>(index), step.y * static_cast<float>(index)});
  auto* row = object->AddComponent<UIMakingRow>();
  row->background_ = object->AddComponent<engine::Image>();
  row->button_ = object->AddComponent<engine::Button>();
  engine::Ref<UIMakingRow> self(row);
  row->button_->onClick.Add([self] {
    // A copy: the click may rebuild the list, and so this row's handler.
    if (!self || !self->onClick_) return;
    const std::function<void()> click = self->onClick_;
    click();
  });
  engine::SceneObject* text = engine::SceneObject::CreateWith<engine::RectTransform>("label", object->transform());
  engine::RectTransform* textRect = engine::RectTransform::Of(text);
  textRect->SetAnchors({0, 0}, {1, 1});
  // The label stretches with the row and is narrower by both insets: 200 wide leaves 176.
  textRect->SetSizeDelta({-2 * kLabelInset, 0});
  auto* label = text->AddComponent<engine::Text>();
  label->SetFontSize(kFontSize);
  label->SetAlignment(engine::TextAnchor::MiddleLeft);
  row->label_ = label;
  return row;
}

void UIMakingRow::HideFrom(engine::Transform& content, int count) {
  // Stops at the first missing name, so rows must be made without gaps. With rows 0 to 4 and a
  // count of 3, it hides 3 and 4 and ends at 5.
  for (int index = count;; ++index) {
    engine::Transform* found = content.Find(RowName(index));
    if (!found) return;
    found->sceneObject()->SetActive(false);
  }
}

void UIMakingRow::Show(const std::string& text, engine::Color background, std::function<void()> onClick) {
  if (engine::Text* label = label_.Get()) label->SetText(text);
  if (engine::Image* image = background_.Get()) image->SetColor(background);
  // An empty function is allowed and makes the row ignore presses.
  onClick_ = std::move(onClick);
}
