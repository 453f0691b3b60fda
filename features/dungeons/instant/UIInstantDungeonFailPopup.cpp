#include "features/dungeons/instant/UIInstantDungeonFailPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

void UIInstantDungeonFailPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({640, 240});
  auto* popup = root.AddComponent<UIInstantDungeonFailPopup>();
  UiParts::Panel(root.transform(), "_background", {640, 240}, {0, 0}, UITheme::kNavyPanel)
      ->SetColor(engine::Color(0.2f, 0.05f, 0.05f, 0.9f));
  engine::SceneObject* title =
      UiParts::Panel(root.transform(), "_titleGroup", {600, 70}, {0, 60}, UITheme::kNavyPanel)->sceneObject();
  popup->_titleGroup = title;
  popup->_titleText = UiParts::RichLabel(title->transform(), "_titleText", {600, 70}, {0, 0}, 36);
  popup->_descImage = UiParts::Rect(root.transform(), "_descImage", {600, 60}, {0, -50});
  popup->_descText = UiParts::RichLabel(root.transform(), "_descText", {600, 60}, {0, -50}, 24);
  root.SetActive(wasActive);
}

UIInstantDungeonFailPopup::UIInstantDungeonFailPopup() : TIMER_HASH(MirelUtil::GetGuidHashString()) {}

void UIInstantDungeonFailPopup::Awake() { UiParts::Write(_titleText.Get(), "instant_dungeon_timeover"); }

void UIInstantDungeonFailPopup::Show(DungeonState state, float remainTime) {
  const bool timeOut = state == DungeonState::TimeOut;
  if (_titleGroup) _titleGroup->SetActive(timeOut);
  if (timeOut) PlatformFace::PlayIfPresent("event:/se2d/ui/ui_youdied");
  if (remainTime == -1.0f) {
    if (_descText) _descText->SetText("");
    return;
  }
  remainTimeFormatStr = StringsFace::Text("instant_dungeon_outmsg");
  WriteRemain(remainTime);
  if (_descImage) _descImage->SetActive(true);
  StopTimer();
  engine::Ref<UIInstantDungeonFailPopup> self(this);
  MirelTimerEvent::Play(
      this, TIMER_HASH, 0.0f, std::max(remainTime, 0.0f),
      MirelTimerEvent::UpdateEvent([self, remainTime](float current, float /*target*/) {
        if (UIInstantDungeonFailPopup* popup = self.Get()) popup->WriteRemain(remainTime - current);
      }),
      MirelTimerEvent::FinishEvent([self] {
        UIInstantDungeonFailPopup* popup = self.Get();
        if (!popup) return;
        if (popup->_descImage) popup->_descImage->SetActive(false);
        popup->_closing = true;
        popup->Close();
      }));
}

void UIInstantDungeonFailPopup::WriteRemain(float seconds) {
  if (!_descText) return;
  _descText->SetText(UiParts::Format(remainTimeFormatStr, {std::round(std::max(0.0, static_cast<double>(seconds)))}));
}

void UIInstantDungeonFailPopup::StopTimer() { MirelTimerEvent::Stop(TIMER_HASH, false); }

void UIInstantDungeonFailPopup::OnDisable() {
  StopTimer();
  if (_closing) return;
  _closing = true;
  Close();
}
