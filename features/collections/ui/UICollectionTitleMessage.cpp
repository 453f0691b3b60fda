/*
 * Shows a timed message for a completed collection. ShowCompleteCollection queues a step that,
 * when its turn comes, gets the single instance and fills it through SetData. Update then counts
 * the frame time, and OnFinish clears the texts and releases the instance.
 */
#include "features/collections/ui/UICollectionTitleMessage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/model/CollectionInfo.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace {}  // namespace

void UICollectionTitleMessage::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({700, 170});
  auto* message = root.AddComponent<UICollectionTitleMessage>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "Back", {700, 170}, {0, 0}, UITheme::BlueGreyPanel(0.12f));
  message->_textHeading = UiParts::RichLabel(t, "HeadingText", {660, 44}, {0, 50}, 30);
  message->_textTitle = UiParts::RichLabel(t, "TitleText", {660, 40}, {0, 0}, 26);
  message->_textStat = UiParts::RichLabel(t, "StatText", {660, 36}, {0, -48}, UITheme::kFontBody);
  root.SetActive(wasActive);
}

void UICollectionTitleMessage::ShowCompleteCollection(CollectionInfo& collection) {
  // Copied now and captured by value, because the step may run later, when the collection may have
  // changed or gone.
  const CollectionItemInfo info = collection.ItemInfo();
  MirelEventSequanceManager::Play(
      kSequenceKey, 0, kShowSeconds,
      [info](EventSquanceParam) {
        // The instance is fetched when the step runs, not when it is queued, so waiting messages
        // hold no UI object.
        UICollectionTitleMessage* message = CreateOrGetDefault();
        if (!message) return;
        // Moved behind its siblings in order, so that it is drawn over them.
        message->sceneObject()->transform()->SetAsLastSibling();
        message->SetData(kShowSeconds, StringsFace::Text("collection_complete"), info.TitleString,
                         info.StatTitleString + "  " + info.StatValueString);
      },
      nullptr, 0.0f);
}

void UICollectionTitleMessage::Awake() {
  // Hidden when made; SetData shows it (and may be what first activates it).
  if (!_shown) sceneObject()->SetActive(false);
}

void UICollectionTitleMessage::SetData(float seconds, const std::string& heading, const std::string& title,
                                       const std::string& stat) {
  // Has to be set before SetActive below: activation may run Awake, which hides the message while
  // _shown is false.
  _shown = true;
  _curTime = 0.0f;
  _maxTime = seconds;
  UiParts::SetText(_textHeading.Get(), heading);
  UiParts::SetText(_textTitle.Get(), title);
  UiParts::SetText(_textStat.Get(), stat);
  sceneObject()->SetActive(true);
  PlatformFace::PlayIfPresent(kSound);
}

void UICollectionTitleMessage::Update() {
  if (!sceneObject()->activeInHierarchy()) return;
  _curTime += engine::Time::deltaTime();
  // The time adds up over frames, so the message ends on the first frame at or past the limit:
  // with 1.5 seconds and frames of 0.4, on the fourth.
  if (_curTime >= _maxTime) OnFinish();
}

void UICollectionTitleMessage::OnFinish() {
  UiParts::SetText(_textHeading.Get(), "");
  UiParts::SetText(_textTitle.Get(), "");
  UiParts::SetText(_textStat.Get(), "");
  // Another instance may be the default by now; only the default one is released here.
  if (GetDefault() == this) ReleaseDefault();
}
