/*
 * Builds one grid cell and derives its look from the skill's level and the stamp's level. Build
 * creates the parts once and wires the two buttons to whatever row and callbacks the cell holds at
 * the time of the press, so Set can give the same cell another row without adding listeners. Set
 * works out the open, complete and fill values, applies them to the parts, and finally hands a
 * level-up to PlayStepEffect, which relies on the row Set has just stored.
 */
#include "features/collections/stamp/UIStampDevelopStepListItem.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/collections/stamp/UIStampPanel.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/MirelUtil.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr engine::Vector2 kCell{110, 90};

void UIStampDevelopStepListItemShowObject(const engine::Ref<engine::SceneObject>& object, bool on) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(on);
}
}  // namespace

UIStampDevelopStepListItem* UIStampDevelopStepListItem::Build(engine::Transform* parent) {
  engine::SceneObject* cellRoot = UiParts::Rect(parent, "PanelStepItem", kCell, {0, 0});
  auto* cell = cellRoot->AddComponent<UIStampDevelopStepListItem>();
  engine::SceneObject* root = UiParts::Rect(cellRoot->transform(), "PanelRoot", kCell, {0, 0});
  cell->PanelRoot = root;
  engine::Transform* t = root->transform();
  cell->ImageBgIcon = UiParts::Panel(t, "ImageBgIcon", {100, 80}, {0, 0}, UITheme::BlueGreyPanel(0.18f));
  cell->ImageGaugeBg = UiParts::Panel(t, "ImageGaugeBg", {90, 10}, {0, -30}, UITheme::BlueGreyPanel(0.1f));
  engine::Image* gauge = UiParts::Panel(t, "ImageGauge", {90, 10}, {0, -30}, UITheme::BlueGreyPanel(0.7f));
  gauge->SetColor(engine::Color(0.95f, 0.77f, 0.27f, 1.0f));
  // With the pivot on the left edge, the horizontal scale applied in Set shortens the gauge from
  // the right instead of towards its middle.
  if (engine::RectTransform* rect = engine::RectTransform::Of(gauge->sceneObject())) rect->SetPivot({0, 0.5f});
  cell->ImageGauge = gauge;
  cell->ImageActive = UiParts::Panel(t, "ImageActive", {20, 20}, {-35, 25}, UITheme::BlueGreyPanel(0.8f))->sceneObject();
  cell->ImageLock = UiParts::Panel(t, "ImageLock", {20, 20}, {-35, 25}, UITheme::BlueGreyPanel(0.4f))->sceneObject();
  cell->ImageLine = UiParts::Panel(t, "ImageLine", {16, 6}, {52, 0}, UITheme::BlueGreyPanel(0.8f))->sceneObject();
  cell->ImageLineDisable =
      UiParts::Panel(t, "ImageLineDisable", {16, 6}, {52, 0}, UITheme::BlueGreyPanel(0.3f))->sceneObject();
  cell->ButtonOpen =
      UiParts::CaptionButton(t, "ButtonOpen", {100, 80}, {0, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody);
  engine::SceneObject* upgrade = UiParts::Rect(t, "PanelUpgrade", {40, 30}, {28, 20});
  cell->PanelUpgrade = upgrade;
  cell->ButtonUpgrade =
      UiParts::CaptionButton(upgrade->transform(), "ButtonUpgrade", {40, 30}, {0, 0},
                             UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text", UITheme::kFontBody);
  engine::SceneObject* effects = UiParts::Rect(t, "StampEffListObj", kCell, {0, 0});
  cell->StampEffListObj = effects;
  // One hidden effect per level of the step, 18 apart and centred on the gauge: x runs -36, -18,
  // 0, 18, 36. The names count from 1, the _effects indexes from 0.
  for (int i = 1; i <= _stampStepNum; ++i) {
    const std::string name = "effStampLevelStep" + std::to_string(i);
    engine::Image* e = UiParts::Panel(effects->transform(), name.c_str(), {18, 12}, {-36.0f + 18.0f * (i - 1), -30},
                                      UITheme::BlueGreyPanel(0.9f));
    e->sceneObject()->SetActive(false);
    cell->_effects.emplace_back(e->sceneObject());
  }
  // The listeners hold a Ref and look the cell up at each press, so a press that no longer finds a
  // cell, or finds one without a row, does nothing.
  const engine::Ref<UIStampDevelopStepListItem> self(cell);
  EngineEventExtensions::AddListener(cell->ButtonOpen.Get(), [self] {
    UIStampDevelopStepListItem* c = self.Get();
    if (c && c->_stampData && c->_onInfo) c->_onInfo(*c->_stampData, c->_open, c->_complete);
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(cell->ButtonUpgrade.Get(), [self] {
    UIStampDevelopStepListItem* c = self.Get();
    if (c && c->_stampData && c->_onUpgrade) c->_onUpgrade(*c->_stampData);
  }, UISoundType::ButtonClick);
  return cell;
}

// Gives the cell a step row, or none. A null row hides PanelRoot but not the cell object itself,
// and dropping _stampData makes both buttons inert.
void UIStampDevelopStepListItem::Set(const GameStampData::Ptr& row, InfoCallback onInfo, UpgradeCallback onUpgrade,
                                     int effectSkillKey, int effectLevel) {
  if (!row) {
    UIStampDevelopStepListItemShowObject(PanelRoot, false);
    _stampData.reset();
    return;
  }
  UIStampDevelopStepListItemShowObject(PanelRoot, true);
  // Start from the locked look; the states worked out below overwrite it.
  UIStampDevelopStepListItemShowObject(ImageLine, false);
  UIStampDevelopStepListItemShowObject(PanelUpgrade, false);
  UIStampDevelopStepListItemShowObject(ImageActive, false);
  UIStampDevelopStepListItemShowObject(ImageLock, true);
  _stampData = row;
  const UIStampPanel* window = UIStampPanel::GetDefault();
  const UIStampPanel::SkillInfo info =
      window ? window->GetStampSkillInfo(row->stampSkill) : UIStampPanel::GetStampSkillInfo(row->stampSkill, 1);
  // Levels gained within this step. At skill level 7, step 1 gives 7 - 5 + 5 = 7, step 2 gives 7 -
  // 10 + 5 = 2 and step 3 gives 7 - 15 + 5 = -3. Zero means the step before is just full, a
  // negative value that it is not; a skill not learnt is set to -1.
  const int p = info.learnt && info.control ? info.control->skillLevel - _stampStepNum * row->stampStep + _stampStepNum
                                            : -1;
  const KVNF::StampInfo* stamp = window ? window->GetSelectStampInfo() : nullptr;
  const int stampLevel = stamp ? stamp->stamplvl() : 0;
  // Completion depends on the skill level alone: p of 5 or more, so steps already passed count as
  // complete too.
  _complete = p > _stampStepNum - 1;
  // Opening needs the stamp level and a full previous step. A skill not learnt has p = -1, so its
  // first step is let through separately; otherwise it could never be started.
  _open = stampLevel >= row->nextStepConditionLv && (p >= 0 || (!info.learnt && row->stampStep == 1));
  const bool hasNext = GameStampData::Find(row->stampType, row->stampSkill, row->stampStep + 1) != nullptr;
  // The clamp is needed because p lies outside 0 to 5 for steps passed or not reached: 7 becomes
  // 1, -3 becomes 0, and 2 gives 0.4.
  _fill = std::clamp(static_cast<float>(p) / _stampStepNum, 0.0f, 1.0f);
  if (engine::RectTransform* rect = engine::RectTransform::Of(ImageGauge.Get() ? ImageGauge->sceneObject() : nullptr)) {
    rect->SetLocalScale({_fill, 1, 1});
  }
  UIStampDevelopStepListItemShowObject(ImageActive, _open);
  UIStampDevelopStepListItemShowObject(ImageLock, !_open);
  if (engine::Image* bg = ImageGaugeBg.Get()) bg->SetColor(engine::Color(1, 1, 1, _open ? 1.0f : 0.47058824f));
  if (engine::Image* bg = ImageBgIcon.Get()) bg->SetColor(engine::Color(1, 1, 1, _open ? 1.0f : 0.627451f));
  UIStampDevelopStepListItemShowObject(PanelUpgrade, _open && !_complete);
  // At most one of the two links shows: the bright one once this step is complete, the dim one
  // until then. The last step has no next row and shows neither.
  UIStampDevelopStepListItemShowObject(ImageLine, _complete && hasNext);
  UIStampDevelopStepListItemShowObject(ImageLineDisable, hasNext && !_complete);
  _onInfo = std::move(onInfo);
  _onUpgrade = std::move(onUpgrade);
  // A negative key or level means there is no level-up to show. The call comes last because it
  // reads the _stampData stored above.
  if (effectSkillKey >= 0 && effectLevel >= 0) PlayStepEffect(effectSkillKey, effectLevel);
}

// Lights the part for effectLevel if this cell's step holds that level. All effects go off first,
// so an earlier one does not stay lit beside the new one, even when this cell turns out not to
// match.
void UIStampDevelopStepListItem::PlayStepEffect(int effectSkillKey, int effectLevel) {
  if (!_stampData) return;
  for (auto& e : _effects) UIStampDevelopStepListItemShowObject(e, false);
  if (effectSkillKey != _stampData->stampSkill) return;
  // Step 2 has first = 5 and accepts levels 6 to 10; level 5 still belongs to step 1.
  const int first = _stampStepNum * (_stampData->stampStep - 1);
  if (effectLevel <= first || effectLevel > _stampStepNum * _stampData->stampStep) return;
  // Level 8 gives (8 - 1) % 5 = 2, the third effect; level 10 gives 4, the last one, which plays
  // the completion sound.
  const int i = (effectLevel - 1) % _stampStepNum;
  EngineEventExtensions::Play(i == _stampStepNum - 1 ? UISoundType::StampComplete : UISoundType::StampStep);
  if (i >= static_cast<int>(_effects.size())) return;
  if (engine::SceneObject* effect = _effects[static_cast<std::size_t>(i)].Get()) {
    MirelUtil::ShowParticlePlay(effect->transform(), 0.0f, false);
  }
}

int UIStampDevelopStepListItem::LitEffect() const {
  for (std::size_t i = 0; i < _effects.size(); ++i) {
    if (_effects[i] && _effects[i]->activeSelf()) return static_cast<int>(i);
  }
  return -1;
}
