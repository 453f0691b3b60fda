/*
 * Turns a bet total into a pile of pooled chips with the amount written above. SetChipStack drives
 * it: the old chips go back to the pool, CountChips splits the amount, LayChips builds the pile
 * and its height tells PlaceText where the label goes. The pile is rebuilt in full on each change.
 */
#include "features/minigames/roulette/MirelChipStack.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/RichTextLabel.h"
#include "features/minigames/roulette/MirelChipModel.h"
#include "features/minigames/roulette/MirelChipPool.h"
#include "services/PlatformFace.h"

namespace {

constexpr float kMineAlpha = 1.0f;
constexpr float kMirelChipStackOtherAlpha = 0.3f;
constexpr float kMineFontSize = 91.0f;
constexpr float kOtherFontSize = 79.0f;

}  // namespace

void MirelChipStack::InitControl() {
  if (_isInit) return;
  // The label's own angles are read once, before PlaceText overwrites them. Reading them again
  // later would add the table rotation twice.
  _isInit = true;
  if (engine::RichTextLabel* text = betAmountText.Get()) {
    _betAmoutTextOriginEulerAngles = text->transform()->localEulerAngles();
  }
}

void MirelChipStack::SetChipStack(std::int64_t amount, bool isMine, const engine::Vector3& eulerRotation) {
  InitControl();
  _alpha = isMine ? kMineAlpha : kMirelChipStackOtherAlpha;
  _totalAmount = amount;
  _eulerRotation = eulerRotation;
  // Must precede LayChips, which appends to the lists and would otherwise pile onto the old chips.
  ResetChipStack();
  CountChips(amount);
  const float height = LayChips();
  PlaceText(height, isMine, eulerRotation);
  PlatformFace::PlayIfPresent(kFallSound);
}

void MirelChipStack::AddChipStack(std::int64_t amount, bool isMine, const engine::Vector3& eulerRotation) {
  SetChipStack(_totalAmount + amount, isMine, eulerRotation);
}

void MirelChipStack::ResetChipStack() {
  for (std::size_t i = 0; i < _lstStackChipModel.size(); ++i) {
    // The two lists run in parallel, so index i gives each model the type of its pool.
    MirelChipPool::Push(_lstStackChipType[i], _lstStackChipModel[i].Get());
  }
  _lstStackChipModel.clear();
  _lstStackChipType.clear();
}

void MirelChipStack::Reset() {
  ResetChipStack();
  _totalAmount = 0;
}

void MirelChipStack::ShowBetAmountText(bool value) {
  if (engine::RichTextLabel* text = betAmountText.Get()) text->sceneObject()->SetActive(value);
}

// Greedy over the values from 100 down to 1: 88 is 50, 25, 10, 2 and 1.
void MirelChipStack::CountChips(std::int64_t amount) {
  // A negative amount lays no chips, though the text shows it as given.
  std::int64_t remain = amount > 0 ? amount : 0;
  for (int i = 0; i < MirelChipTypes::kCount; ++i) {
    const std::int64_t value = MirelChipTypes::Value(MirelChipTypes::kDescending[i]);
    _calculateChipCountArray[i] = remain / value;
    // The last value is 1, so nothing remains at the end. 40 becomes 25, 10 and 5.
    remain %= value;
  }
}

float MirelChipStack::LayChips() {
  float height = 0.0f;
  int laid = 0;
  for (int i = 0; i < MirelChipTypes::kCount; ++i) {
    const MirelChipType type = MirelChipTypes::kDescending[i];
    // The cap counts across all types, so a huge amount fills the pile with the largest chips.
    for (std::int64_t n = 0; n < _calculateChipCountArray[i] && laid < kMaxPileChips; ++n, ++laid) {
      MirelChipModel* model = MirelChipPool::Pop(type);
      // Leaves only this type out; smaller ones are still laid.
      if (!model) break;
      model->transform()->SetParent(transform(), true);
      model->ApplyRotation(false, _eulerRotation);
      model->transform()->SetLocalPosition({0.0f, height, 0.0f});
      model->SetAlpha(_alpha);
      _lstStackChipModel.emplace_back(model);
      _lstStackChipType.push_back(type);
      // Five chips sit at 0 to 0.04 and return 0.05, which puts the text at 0.15.
      height += kChipHeight;
    }
  }
  return height;
}

void MirelChipStack::PlaceText(float height, bool isMine, const engine::Vector3& eulerRotation) {
  engine::RichTextLabel* text = betAmountText.Get();
  if (!text) return;
  text->SetText(std::to_string(_totalAmount));
  text->SetFontSize(isMine ? kMineFontSize : kOtherFontSize);
  text->SetColor(isMine ? engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f) : engine::Color::White());
  text->transform()->SetLocalPosition({0.0f, height + 0.1f, isMine ? 0.012f : 0.0f});
  text->transform()->SetLocalEulerAngles(eulerRotation + _betAmoutTextOriginEulerAngles);
}
