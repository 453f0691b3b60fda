#include "features/guilds/ui/GuildUiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Slider.h"
#include "services/TooltipsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"

engine::InputField* GuildUiParts::Field(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                        engine::Vector2 at) {
  engine::SceneObject* part = UiParts::Rect(parent, name, size, at);
  part->AddComponent<engine::Image>();
  auto* field = part->AddComponent<engine::InputField>();
  field->SetTextComponent(UiParts::Label(part->transform(), "Text", size));
  field->SetPlaceholder(UiParts::Label(part->transform(), "Placeholder", size));
  return field;
}

engine::Slider* GuildUiParts::Bar(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                  engine::Vector2 at) {
  engine::SceneObject* part = UiParts::Rect(parent, name, size, at);
  part->AddComponent<engine::Image>();
  auto* slider = part->AddComponent<engine::Slider>();
  engine::SceneObject* fill = UiParts::Rect(part->transform(), "Fill", size);
  fill->AddComponent<engine::Image>();
  slider->SetFillRect(engine::RectTransform::Of(fill));
  return slider;
}

void GuildUiParts::OnClick(engine::Button* button, std::function<void()> action, const char* sound) {
  if (!button) return;
  Core::UI::ExtensionButton::RemoveAllOnClick(button);
  Core::UI::ExtensionButton::AddOnClick(button, std::move(action), {sound});
}

void GuildUiParts::Interactable(engine::Button* button, bool value) {
  if (button) button->SetInteractable(value);
}

void GuildUiParts::ShowItemTooltip(int itemKey, engine::SceneObject* anchor) {
  if (itemKey == 0) return;
  TooltipsFace& tooltips = TooltipsFace::Get();
  tooltips.ClearTooltipPosition();
  if (anchor) tooltips.SetTooltipPosition(anchor->transform()->position());
  tooltips.ShowItemSummary(itemKey);
}

std::vector<engine::RecyclingListItem*> GuildUiParts::ShownRows(const UICommonLoopListView* list, int count) {
  std::vector<engine::RecyclingListItem*> rows;
  engine::RecyclingListView* view = list ? list->ListView() : nullptr;
  if (!view) return rows;
  for (int i = 0; i < count; ++i) {
    if (engine::RecyclingListItem* row = view->GetShownItemByItemIndex(i)) {
      rows.push_back(row);
    } else if (!rows.empty()) {
      break;
    }
  }
  return rows;
}
