/*
 * Builds the buttons of the inventory's option popups, wires their handlers and sounds, and brings
 * a popup up while its two option types are requested. ReadAndShow chains the two requests through
 * ActorsFace; the caller's handler can then take the lists through SortedOptions. The class keeps
 * no state of its own and works on the objects passed in and on that service.
 */
#include "features/items/inventory/InventoryPopupParts.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_commands.pb.h"
#include "services/ActorsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {
const engine::Color kInvenButtonColour{0.16f, 0.36f, 0.62f, 0.95f};
constexpr float kInvenButtonCaptionSize = 24.0f;
}  // namespace

engine::Button* InventoryPopupParts::MakeButton(const char* name, engine::Transform* parent,
                                                engine::Ref<engine::RichTextLabel>* label) {
  engine::SceneObject* object = UiParts::Rect(parent, name);
  object->AddComponent<engine::Image>()->SetColor(kInvenButtonColour);
  engine::Button* button = object->AddComponent<engine::Button>();
  // With a null `label` no caption object is made; the caller gets a bare coloured button.
  if (label) {
    // The caption covers the button, centred, in a size a button's word
    // or two fit.
    engine::RichTextLabel* caption = UiParts::RichLabel(object->transform(), "Text");
    engine::RectTransform::Of(caption->sceneObject())->SetStretch();
    caption->SetFontSize(kInvenButtonCaptionSize);
    caption->SetAlignment(engine::TextAnchor::MiddleCenter);
    *label = caption;
  }
  return button;
}

void InventoryPopupParts::WireButtons(engine::Button* apply, engine::Button* close, engine::Button* cancel,
                                      std::function<void()> onApply, std::function<void()> onHide) {
  // Null buttons are skipped. `onApply` has a single user and is moved, while `onHide` is copied
  // because close and cancel each keep one.
  if (apply) EngineEventExtensions::AddListener(apply->onClick, std::move(onApply), UISoundType::ButtonClick);
  if (close) EngineEventExtensions::AddListener(close->onClick, onHide, UISoundType::PopupClose);
  if (cancel) EngineEventExtensions::AddListener(cancel->onClick, onHide, UISoundType::ButtonCancel);
}

bool InventoryPopupParts::ReadAndShow(engine::Behaviour& owner, int first, int second,
                                      std::function<void()> onLoaded) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return false;
  engine::Ref<engine::Behaviour> self(&owner);
  // The second request goes out from the first one's answer, so both have been answered when
  // `onLoaded` runs. The bool of either answer is ignored. `self` is tested at each answer because
  // the owner may be destroyed while a request is under way.
  actors.SendOptionChange(first, {}, {}, [self, second, onLoaded = std::move(onLoaded)](bool) {
    if (!self) return;
    ActorsFace::Get().SendOptionChange(second, {}, {}, [self, onLoaded](bool) {
      if (self && onLoaded) onLoaded();
    });
  });
  // This does not wait for the answers, so the popup can be visible before `onLoaded` has run.
  owner.sceneObject()->transform()->SetAsLastSibling();
  owner.sceneObject()->SetActive(true);
  return true;
}

std::vector<KVNF::Param> InventoryPopupParts::SortedOptions(int optionType) {
  std::vector<KVNF::Param> list;
  // Sorting works on a copy, which leaves the order of the list held by ActorsFace unchanged.
  if (const std::vector<KVNF::Param>* stored = ActorsFace::Get().GetOptionList(optionType)) list = *stored;
  std::sort(list.begin(), list.end(), [](const KVNF::Param& a, const KVNF::Param& b) { return a.id() < b.id(); });
  return list;
}
