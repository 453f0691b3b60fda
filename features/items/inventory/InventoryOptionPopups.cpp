/*
 * Shared helpers for option popups: they create, place and wire the buttons, request two option
 * sets before reporting them loaded, and hand out an option list in id order. The popup itself
 * stays with the caller, which passes in its buttons, its behaviour and its callbacks.
 */
#include "features/items/inventory/InventoryOptionPopups.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_commands.pb.h"
#include "services/ActorsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

void InventoryOptionPopups::Build(std::initializer_list<ButtonPart> parts) {
  for (const ButtonPart& part : parts) {
    // A part without a caption slot gets a plain button; otherwise the label is stretched over the
    // button and handed back through the slot.
    if (!part.caption) {
      *part.button = UiParts::Button(part.parent, part.name, kButtonColour);
      continue;
    }
    engine::RichTextLabel* caption = nullptr;
    *part.button = UiParts::CaptionButton(part.parent, part.name, kButtonSize, {0, 0}, kButtonColour, "Text",
                                          kCaptionSize, &caption);
    engine::RectTransform::Of(caption->sceneObject())->SetStretch();
    caption->SetAlignment(engine::TextAnchor::MiddleCenter);
    *part.caption = caption;
  }
}

// Apply and cancel differ only in the sign of the 110 offset, so change both together to keep them
// mirrored.
void InventoryOptionPopups::PlaceButtons(engine::Button* apply, engine::Button* cancel, engine::Button* close) {
  engine::RectLayout::At({0.5f, 0}, {110, 20}, {200, 60}).Place(apply);
  engine::RectLayout::At({0.5f, 0}, {-110, 20}, {200, 60}).Place(cancel);
  engine::RectLayout::At({1, 1}, {-10, -10}, {60, 60}).Place(close);
}

// A null button is skipped. Close and cancel share onHide and differ only in sound, so it is
// copied for each, while onApply has a single user and is moved.
void InventoryOptionPopups::WireButtons(engine::Button* apply, engine::Button* close, engine::Button* cancel,
                                        std::function<void()> onApply, std::function<void()> onHide) {
  if (apply) EngineEventExtensions::AddListener(apply->onClick, std::move(onApply), UISoundType::ButtonClick);
  if (close) EngineEventExtensions::AddListener(close->onClick, onHide, UISoundType::PopupClose);
  if (cancel) EngineEventExtensions::AddListener(cancel->onClick, onHide, UISoundType::ButtonCancel);
}

// Returns false, leaving the popup as it was, when there is no controlled actor. True means only
// that the first request went out; onLoaded runs after the second is answered.
bool InventoryOptionPopups::ReadAndShow(engine::Behaviour& owner, int first, int second,
                                        std::function<void()> onLoaded) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return false;
  // The answers may come after the popup is destroyed, so each handler tests this reference before
  // going on.
  engine::Ref<engine::Behaviour> self(&owner);
  actors.SendOptionChange(first, {}, {}, [self, second, onLoaded = std::move(onLoaded)](bool) {
    if (!self) return;
    // Sent from the first answer, so the two requests never overlap and onLoaded finds both
    // answered.
    ActorsFace::Get().SendOptionChange(second, {}, {}, [self, onLoaded](bool) {
      if (self && onLoaded) onLoaded();
    });
  });
  // The popup is moved in front of its siblings and shown without waiting for the answers.
  owner.sceneObject()->transform()->SetAsLastSibling();
  owner.sceneObject()->SetActive(true);
  return true;
}

// Sorts a copy, so the stored list keeps its own order. A type with no stored list gives an empty
// result.
std::vector<KVNF::Param> InventoryOptionPopups::SortedOptions(int optionType) {
  std::vector<KVNF::Param> list;
  if (const std::vector<KVNF::Param>* stored = ActorsFace::Get().GetOptionList(optionType)) list = *stored;
  std::sort(list.begin(), list.end(), [](const KVNF::Param& a, const KVNF::Param& b) { return a.id() < b.id(); });
  return list;
}
