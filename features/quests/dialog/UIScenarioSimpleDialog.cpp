/*
 * Plays a quest's NPC scene lines in one of four box places, keeping each box by type once it is
 * made. Set is the way in: it records the scene key, gets the box, hides the cached ones and
 * starts the chosen one, whose end callback closes the view.
 */
#include "features/quests/dialog/UIScenarioSimpleDialog.h"

#include "data/strings/NPCSceneData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/quests/dialog/UIDialogBoxSmall.h"
#include "ui/framework/UiParts.h"

namespace {

// Where each box type sits on the 1920 x 1080 screen.
constexpr engine::Vector2 kBoxPlaces[UIScenarioSimpleDialog::Count] = {
    {0, -300}, {0, -420}, {-620, 360}, {620, 360}};

}  // namespace

void UIScenarioSimpleDialog::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1920, 1080});
  root.AddComponent<UIScenarioSimpleDialog>();
}

UIDialogBoxSmall* UIScenarioSimpleDialog::CachedBox(int type) const {
  // An entry whose box has been destroyed also gives null, so the caller builds a new one and
  // overwrites it.
  const auto it = _cachedDialogBoxDic.find(type);
  return it == _cachedDialogBoxDic.end() ? nullptr : it->second.Get();
}

void UIScenarioSimpleDialog::GetDialogBoxLoadAsync(int type, const std::function<void(UIDialogBoxSmall*)>& onFinishedLoad) {
  // Must come before kBoxPlaces is indexed, as it has just Count entries. A refused type never
  // reaches the callback, so Set then leaves the boxes as they were.
  if (type < 0 || type >= Count) {
    engine::Log::Warning("UIScenarioSimpleDialog", "no dialog box of type {}", type);
    return;
  }
  UIDialogBoxSmall* box = CachedBox(type);
  if (!box) {
    engine::SceneObject* object =
        UiParts::Rect(sceneObject()->transform(), "UIDialogBoxSmall", {700, 200}, kBoxPlaces[type]);
    box = UIDialogBoxSmall::Build(*object);
    _cachedDialogBoxDic[type] = box;
  }
  // Despite the method's name, the callback runs before it returns.
  if (onFinishedLoad) onFinishedLoad(box);
}

void UIScenarioSimpleDialog::Set(bool isShow, const std::string& sceneDataKey, const std::string& questStat,
                                 int typeInt, int show_time_ms) {
  _sceneDataKey = sceneDataKey;
  if (!isShow) {
    _sceneDataKey.clear();
    HideCachedDialogBox();
    Hide();
    return;
  }
  engine::Ref<UIScenarioSimpleDialog> self(this);
  const std::string key = sceneDataKey;
  GetDialogBoxLoadAsync(typeInt, [self, key, questStat, show_time_ms](UIDialogBoxSmall* box) {
    UIScenarioSimpleDialog* view = self.Get();
    // A box that arrives after Set was called with another key, or after the view is gone, is
    // dropped.
    if (!box || !view || view->_sceneDataKey != key) return;
    view->HideCachedDialogBox();
    // The box takes seconds: a show_time_ms of 2500 becomes 2.5.
    box->SetAndStart(NPCSceneData::FindAll_Array(key, questStat), true, true,
                     static_cast<float>(show_time_ms) * 0.001f, [] { UIScenarioSimpleDialog::Hide(); });
  });
}

void UIScenarioSimpleDialog::HideCachedDialogBox() {
  for (auto& [type, box] : _cachedDialogBoxDic)
    if (UIDialogBoxSmall* b = box.Get()) b->sceneObject()->SetActive(false);
}

void UIScenarioSimpleDialog::Hide() { CloseAll(true); }

// The boxes are the view's children and go with it.
void UIScenarioSimpleDialog::OnDestroy() { _cachedDialogBoxDic.clear(); }
