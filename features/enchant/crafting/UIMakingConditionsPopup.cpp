/*
 * Sets a recipe's condition beside the player's own culture in a frame at the pointer. Awake wires
 * the close button, Show fills the two views, places the frame and starts its growth, and Update
 * watches for a press outside the frame. The button and the outside press both end in Hide, which
 * runs the callback given to Show before it closes the popup.
 */
#include "features/enchant/crafting/UIMakingConditionsPopup.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "features/enchant/crafting/UIMakingConditions.h"
#include "services/ActorsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {
const engine::Color kPopupLook(0.1f, 0.12f, 0.18f, 0.97f);
const engine::Color kCloseLook(0.22f, 0.3f, 0.44f, 1.0f);

// The index into the description keys: 1 continent, 2 language, else 0.
std::size_t DescIndex(ConditionData::ConditionType type) {
  // The flag values 2 and 4 cannot serve as indexes themselves; All falls through to 0.
  if (type == ConditionData::ConditionType::Continent) return 1;
  if (type == ConditionData::ConditionType::Language) return 2;
  return 0;
}
}  // namespace

void UIMakingConditionsPopup::BuildTemplate(engine::SceneObject& root) {
  auto* popup = root.AddComponent<UIMakingConditionsPopup>();
  engine::Image* frame = UiParts::Panel(root.transform(), "root", {700, 320}, {0, 0}, kPopupLook);
  engine::Transform* t = frame->transform();
  popup->rootRect_ = engine::RectTransform::Of(frame->sceneObject());
  popup->titleText_ = UiParts::Label(t, "titleText", {600, 40}, {0, 130});
  popup->descText_ = UiParts::MarkupLabel(t, "descText", {640, 60}, {0, 80});
  popup->closeButton_ = UiParts::Button(t, "closeButton", {44, 44}, {320, 130}, kCloseLook);
  popup->recipeView_ = UIMakingConditions::Build(t, "recipeConditions");
  popup->myView_ = UIMakingConditions::Build(t, "myConditions");
  // The views are 320 wide and their positions 340 apart, which leaves a gap of 20 between them.
  if (engine::RectTransform* rect = engine::RectTransform::Of(popup->recipeView_->sceneObject())) rect->SetAnchoredPosition({-170, -50});
  if (engine::RectTransform* rect = engine::RectTransform::Of(popup->myView_->sceneObject())) rect->SetAnchoredPosition({170, -50});
}

void UIMakingConditionsPopup::Awake() {
  UiParts::SetText(titleText_.Get(), StringsFace::Text("create_sysmsg_22"));
  // The handler holds a Ref and tests it, so a click that comes after the popup is destroyed does
  // nothing.
  const engine::Ref<UIMakingConditionsPopup> self(this);
  if (engine::Button* close = closeButton_.Get()) {
    close->onClick.Add([self] {
      if (self) self->Hide();
    });
  }
}

void UIMakingConditionsPopup::Show(const ConditionData& data, std::function<void()> onCloseEvent) {
  EventClose = std::move(onCloseEvent);
  _conditionData = data;
  UiParts::SetText(descText_.Get(), StringsFace::Text(DescKeyArray[DescIndex(data._conditionType)]));
  if (recipeView_) recipeView_->SetCondition(data, false);
  const std::optional<MirelCulture> culture = ActorsFace::Get().ControlActorCulture();
  // Without a player culture only the recipe's side is filled, and the frame is neither moved nor
  // grown.
  if (!culture) return;
  // The player's side takes the recipe's condition type, so both views show the same lines and can
  // be compared.
  if (myView_) myView_->SetCondition({data._conditionType, culture->continent, culture->language}, true);
  // Placed before the scale is cut to kGrowFrom, because corners measured at the starting scale
  // would not match the size the frame grows to.
  PlaceAtPointer();
  if (engine::RectTransform* rect = rootRect_.Get()) {
    // Ends a growth still running from an earlier Show, so that two tweens do not scale the same
    // frame.
    grow_.Cancel();
    rect->SetLocalScale({kGrowFrom, kGrowFrom, 1});
    grow_ = engine::Tween::Scale(rect, {1, 1, 1}, kGrowSeconds);
  }
}

// Moves the frame to the pointer first, then measures its corners there and shifts it back inside
// the margin. If the margin were 10, a right edge at 1300 on a screen 1280 wide would give a dx of
// 1280 - 10 - 1300, or -30.
void UIMakingConditionsPopup::PlaceAtPointer() {
  engine::RectTransform* rect = rootRect_.Get();
  if (!rect) return;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  rect->SetPosition({pointer.x, pointer.y, rect->position().z});
  const std::array<engine::Vector3, 4> corners = rect->GetWorldCorners();
  const engine::Vector3 bottomLeft = corners[0], topRight = corners[2];
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  float dx = 0, dy = 0;
  // The left and bottom edges are tested first, so a frame too large for the screen is lined up
  // with those.
  if (bottomLeft.x < kScreenMargin) dx = kScreenMargin - bottomLeft.x;
  else if (topRight.x > width - kScreenMargin) dx = width - kScreenMargin - topRight.x;
  if (bottomLeft.y < kScreenMargin) dy = kScreenMargin - bottomLeft.y;
  else if (topRight.y > height - kScreenMargin) dy = height - kScreenMargin - topRight.y;
  const engine::Vector3 at = rect->position();
  rect->SetPosition({at.x + dx, at.y + dy, at.z});
}

const std::string& UIMakingConditionsPopup::DescriptionText() const {
  // Static, because the function returns a reference and needs a string that outlives the call
  // when there is no label.
  static const std::string none;
  return descText_ ? descText_->text() : none;
}

void UIMakingConditionsPopup::Update() {
  if (!sceneObject() || !sceneObject()->activeInHierarchy()) return;
  // A press outside is ignored while a normal tutorial plays.
  if (TutorialsFace::Get().IsPlayingNormal() || !engine::Input::GetMouseButton(0)) return;
  const engine::Vector3 at = engine::Input::mousePosition();
  // A press inside the frame changes nothing here, which leaves the close button to its own
  // handler.
  if (!engine::RectTransformUtility::RectangleContainsScreenPoint(rootRect_.Get(), {at.x, at.y})) Hide();
}

void UIMakingConditionsPopup::Hide() {
  grow_.Cancel();
  EngineEventExtensions::Play(UISoundType::ButtonClick);
  if (EventClose) {
    // Taken out and cleared before the call, so a callback that leads back into Hide does not run
    // a second time. The explicit null is needed because a moved-from function may still hold a
    // target.
    const std::function<void()> onClose = std::move(EventClose);
    EventClose = nullptr;
    onClose();
  }
  Close();
}
