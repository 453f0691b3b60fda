/*
 * Builds one level cell and drives its fill image, which is written either at once by
 * SetCompleteRatio or frame by frame by the RaiseFill routine. Both public entries stop the
 * routine kept in fill_ before doing anything else, so two fills never compete for the image.
 */
#include "features/enchant/multi/UIMultipleEnchantLevelItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "util/MirelUtil.h"

UIMultipleEnchantLevelItem* UIMultipleEnchantLevelItem::Build(engine::Transform* parent, const char* name,
                                                              const engine::Vector2& size, const engine::Vector2& place) {
  engine::SceneObject* root = UiParts::Rect(parent, name, size, place);
  auto* cell = root->AddComponent<UIMultipleEnchantLevelItem>();
  engine::Transform* t = root->transform();
  cell->_completeImg = UiParts::Image(t, "completeImg", size, {0, 0});
  cell->_completeImg->SetFillAmount(0.0f);
  cell->_numberText = UiParts::RichLabel(t, "numberText", size, {0, 0});
  cell->_selectImg = UiParts::Rect(t, "selectImg", size, {0, 0});
  cell->_effectObject = UiParts::Rect(t, "effectObject", size, {0, 0});
  // The particles sit in a child of the effect object, so turning that object off hides them as
  // well.
  UiParts::Rect(cell->_effectObject->transform(), "particles")->AddComponent<engine::ParticleSystem>();
  cell->_effectObject->SetActive(false);
  return cell;
}

void UIMultipleEnchantLevelItem::SetNumber(int number) { UiParts::SetText(_numberText, std::to_string(number)); }

void UIMultipleEnchantLevelItem::SetCompleteRatio(float ratio) {
  // A fill still rising would overwrite the ratio set now (a retried level
  // would end up drawn as done): a set ratio ends it.
  if (fill_.IsRunning()) StopRoutine(fill_);
  SetFill(ratio);
}

// Writes the image without stopping the routine. RaiseFill has to use this one, since
// SetCompleteRatio would stop the very routine that called it.
void UIMultipleEnchantLevelItem::SetFill(float ratio) {
  if (engine::Image* image = _completeImg.Get()) image->SetFillAmount(ratio);
}

float UIMultipleEnchantLevelItem::CompleteRatio() const {
  const engine::Image* image = _completeImg.Get();
  return image ? image->fillAmount() : 0.0f;
}

void UIMultipleEnchantLevelItem::SetSelectImg(bool shown) { UiParts::Show(_selectImg, shown); }

void UIMultipleEnchantLevelItem::SetEffectActive(bool active) {
  engine::SceneObject* effect = _effectObject.Get();
  if (!effect) return;
  if (active) {
    MirelUtil::ShowParticlePlay(effect->transform(), 0.0f, false);
  } else {
    effect->SetActive(false);
  }
}

void UIMultipleEnchantLevelItem::PlayCompleteRatio(float seconds) {
  if (fill_.IsRunning()) StopRoutine(fill_);
  // Checked after the stop, so a refused call still ends a running fill and leaves the ratio where
  // it stood. Refusing zero seconds also keeps RaiseFill from dividing by zero.
  if (!_completeImg.Get() || seconds <= 0.0f || !sceneObject()->activeInHierarchy()) return;
  fill_ = StartRoutine(RaiseFill(seconds));
}

// For 2 seconds at 0.5 a frame it writes 0, 0.25, 0.5 and 0.75; then elapsed reaches 2 and the
// loop ends. The write after the loop is what brings the fill to exactly 1, however uneven the
// frames.
engine::Routine UIMultipleEnchantLevelItem::RaiseFill(float seconds) {
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    SetFill(elapsed / seconds);
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  SetFill(1.0f);
}
