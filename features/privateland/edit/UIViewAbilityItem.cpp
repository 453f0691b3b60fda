/*
 * Fills one ability row and runs its life on a timer: hold, fade, return to the pool. Both Set
 * overloads write the texts and the arrow, then call StartFade, which arms the two counters that
 * Update runs down frame by frame. BackToPool ends the cycle by giving the row to its owner, so
 * SetOwner has to come before Set for the row to be reused.
 */
#include "features/privateland/edit/UIViewAbilityItem.h"

#include <algorithm>

#include "assets/MirelAddressables.h"
#include "data/rows/GameStateViewData.h"
#include "data/strings/GameStringData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/edit/UIViewAbility.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "net/connector/records/shared_texts.pb.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand::Editing {

namespace {

using UI::PrivateLand::PrivateLandPieces;

}  // namespace

UIViewAbilityItem* UIViewAbilityItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "_uiViewAbilityItem", {320, 36}, {0, 0});
  auto* row = root->AddComponent<UIViewAbilityItem>();
  MakeParts(*row);
  return row;
}

void UIViewAbilityItem::MakeParts(UIViewAbilityItem& row) {
  engine::SceneObject* root = row.sceneObject();
  row._canvasGroupAbilityItem = root->AddComponent<engine::CanvasGroup>();
  row._textTitle = UiParts::RichLabel(root->transform(), "_textTitle", {150, 32}, {-70, 0}, UITheme::kFontBody);
  row._textValue = UiParts::RichLabel(root->transform(), "_textValue", {130, 32}, {70, 0}, UITheme::kFontBody);
  row._imageIncreaseOrDecrease =
      UiParts::Panel(root->transform(), "_imageIncreaseOrDecrease", {24, 24}, {148, 0}, UITheme::kLandFill);
}

// Both numbers go through the same localised pattern of the stat row. An entry without a stat row
// gets an empty pattern. A zero or negative difference adds nothing, so a value with difference 0
// shows the value alone.
std::string UIViewAbilityItem::ValueText(const KVNF::TextItem& entry) {
  const auto view = GameStateViewData::Find_Single(entry.string_id());
  const NullableString pattern(view ? StringsFace::Text(view->stateNumString.str()) : std::string());
  std::string text = GameStringData::InsertValueAtPatternString(pattern, entry.fvalue(), true);
  if (entry.diffvalue() > 0) {
    text += "<color=#e46100> (+" + GameStringData::InsertValueAtPatternString(pattern, entry.diffvalue(), true) +
            ")</color>";
  }
  return text;
}

UIViewAbilityItem* UIViewAbilityItem::Set(const KVNF::TextItem& entry, bool isIncrease) {
  const auto view = GameStateViewData::Find_Single(entry.string_id());
  UiParts::SetText(_textTitle.Get(), view ? StringsFace::Text(view->stateNameString.str()) : std::string());
  UiParts::SetText(_textValue.Get(), ValueText(entry));
  SetArrow(EntryArrow(isIncrease));
  StartFade();
  return this;
}

// Takes a text key and a plain number in place of an item entry. Its arrows come from the ByTitle
// icons and do not pass through EntryArrow, so a subclass that overrides EntryArrow does not
// change them.
UIViewAbilityItem* UIViewAbilityItem::Set(const std::string& titleKey, float value, bool isIncrease) {
  UiParts::Write(_textTitle.Get(), titleKey);
  UiParts::SetText(_textValue.Get(), CompositeFormat::Format("{0}", {static_cast<double>(value)}));
  SetArrow(isIncrease ? kUpIconByTitle : kDownIconByTitle);
  StartFade();
  return this;
}

void UIViewAbilityItem::SetArrow(const char* path) {
  if (_imageIncreaseOrDecrease) _imageIncreaseOrDecrease->SetSprite(MirelAddressables::LoadAsset<engine::Sprite>(path));
}

void UIViewAbilityItem::StartFade() {
  _fading = false;
  // A row under a hidden view goes straight back to the pool without a fade. The next entry of the
  // same batch may then take this very row again.
  if (!sceneObject()->activeInHierarchy()) {
    BackToPool();
    return;
  }
  if (_canvasGroupAbilityItem) _canvasGroupAbilityItem->SetAlpha(1.0f);
  _hold = kHoldSeconds;
  _remain = kFadeSeconds;
  _fading = true;
}

float UIViewAbilityItem::Alpha() const { return _canvasGroupAbilityItem ? _canvasGroupAbilityItem->alpha() : 1.0f; }

void UIViewAbilityItem::Update() {
  if (!_fading) return;
  const float dt = engine::Time::deltaTime();
  // With frames of 0.25 s, four frames use up the hold, the next four draw alpha 1, 0.75, 0.5 and
  // 0.25, and the ninth sets 0 and returns the row. The early returns keep the two phases from
  // running in one frame.
  if (_hold > 0.0f) {
    _hold -= dt;
    return;
  }
  if (_remain > 0.0f) {
    // Remaining seconds serve directly as alpha, which gives a full fade because kFadeSeconds is
    // 1. A longer fade time would stay opaque until the last second.
    if (_canvasGroupAbilityItem) _canvasGroupAbilityItem->SetAlpha(std::clamp(_remain, 0.0f, 1.0f));
    _remain -= dt;
    return;
  }
  if (_canvasGroupAbilityItem) _canvasGroupAbilityItem->SetAlpha(0.0f);
  _fading = false;
  BackToPool();
}

void UIViewAbilityItem::SetOwner(UIViewAbility* owner) { _owner = owner; }

void UIViewAbilityItem::BackToPool() {
  _fading = false;
  // A row without a living owner has no pool to go to and only hides itself.
  if (UIViewAbility* owner = _owner.Get()) {
    owner->Push(this);
  } else {
    sceneObject()->SetActive(false);
  }
}

}  // namespace UI::PrivateLand::Editing
