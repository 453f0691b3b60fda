#include "core/lobby/UIActorListItem.h"

#include <fmt/format.h>

#include "core/MirelHelper.h"
#include "services/ActorsFace.h"
#include "data/rows/GameActorData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr const char* kSelectTabSound = "event:/es2d/ui/select_tab";

engine::SceneObject* Child(engine::Transform* parent, const std::string& name) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
}

engine::Button* MakeButton(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* o = Child(parent, name);
  o->AddComponent<engine::Image>();
  return o->AddComponent<engine::Button>();
}

engine::Text* MakeText(engine::Transform* parent, const std::string& name) {
  return Child(parent, name)->AddComponent<engine::Text>();
}

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
  if (engine::Button* b = button.Get()) b->sceneObject()->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

UIActorListItem* UIActorListItem::Build(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* row = Child(parent, name);
  engine::Transform* t = row->transform();
  engine::Button* empty = MakeButton(t, "EmptyBtn");
  engine::Button* selected = MakeButton(t, "SelectedBtn");
  engine::Button* normal = MakeButton(t, "NormalBtn");
  engine::Text* enableLevel = MakeText(selected->transform(), "EnableLevelText");
  engine::Text* enableName = MakeText(selected->transform(), "EnableNameText");
  engine::Text* disableLevel = MakeText(normal->transform(), "DisableLevelText");
  engine::Text* disableName = MakeText(normal->transform(), "DisableNameText");
  engine::SceneObject* male = Child(t, "GenderM");
  engine::SceneObject* female = Child(t, "GenderW");
  // The references are in place before the component wakes and wires them.
  row->SetActive(false);
  UIActorListItem* item = row->AddComponent<UIActorListItem>();
  item->EmptyBtn = empty;
  item->SelectedBtn = selected;
  item->NormalBtn = normal;
  item->EnableLevelText = enableLevel;
  item->EnableNameText = enableName;
  item->DisableLevelText = disableLevel;
  item->DisableNameText = disableName;
  item->GenderMArray = {male};
  item->GenderWArray = {female};
  row->SetActive(true);
  return item;
}

void UIActorListItem::Awake() {
  if (engine::Button* b = EmptyBtn.Get()) {
    EngineEventExtensions::AddListener(
        b->onClick, [this] { if (OnClickEmptyBtnEvent) OnClickEmptyBtnEvent(); }, kSelectTabSound);
  }
  if (engine::Button* b = NormalBtn.Get()) {
    EngineEventExtensions::AddListener(
        b->onClick, [this] { if (OnClickNormalBtnEvent) OnClickNormalBtnEvent(); }, kSelectTabSound);
  }
}

void UIActorListItem::OnDestroy() { Clear(); }

std::string UIActorListItem::LevelText(int level) { return fmt::format("Lv.{:02d}", level); }

void UIActorListItem::Set(int level, const std::string& nickname, bool selected) {
  SetText(EnableNameText, nickname);
  SetText(DisableNameText, nickname);
  const std::string levelText = LevelText(level);
  SetText(EnableLevelText, levelText);
  SetText(DisableLevelText, levelText);
  ShowLook(false, selected);
}

void UIActorListItem::SetEmpty() { ShowLook(true, false); }

void UIActorListItem::SetGender(int gender) {
  for (auto& o : GenderMArray) {
    if (engine::SceneObject* obj = o.Get()) obj->SetActive(gender == 0);
  }
  for (auto& o : GenderWArray) {
    if (engine::SceneObject* obj = o.Get()) obj->SetActive(gender == 1);
  }
}

void UIActorListItem::SetSelected(bool selected) {
  if (IsEmpty()) return;
  ShowLook(false, selected);
}

bool UIActorListItem::IsEmpty() const {
  const engine::Button* b = EmptyBtn.Get();
  return b && b->sceneObject()->activeSelf();
}

void UIActorListItem::Clear() {
  if (_DummyActor != 0 && !MirelHelper::IsShuttingDown()) {
    ActorsFace::Get().RemoveDummyActor(_DummyActor);
  }
  _DummyActor = 0;
  _ActorData.reset();
}

void UIActorListItem::ShowLook(bool empty, bool selected) {
  SetActive(EmptyBtn, empty);
  SetActive(SelectedBtn, !empty && selected);
  SetActive(NormalBtn, !empty && !selected);
}
