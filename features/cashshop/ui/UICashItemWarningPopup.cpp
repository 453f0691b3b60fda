/*
 * Builds the refund notice and decides which products get it. Openers come in through
 * TryGetAttachedTerms, which creates or reuses the default notice under their parent only when
 * NeedsTerms says yes. The texts and the button listener are set once, in Awake, so the template
 * has to be fully wired before its root becomes active.
 */
#include "features/cashshop/ui/UICashItemWarningPopup.h"

#include "data/rows/GameCashShopData.h"
#include "data/rows/GameWebViewUrlData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {}  // namespace

UICashItemWarningPopup* UICashItemWarningPopup::BuildTemplate(engine::SceneObject& root) {
  // The root is kept inactive while the parts are made, so Awake waits for the last SetActive. Run
  // earlier, it would set _isInit with no labels or button to work on, and the notice would stay
  // blank with a dead button. A root that was inactive is left so.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({600, 110});
  engine::Transform* t =
      UiParts::Panel(root.transform(), "Frame", {600, 110}, {0, -300}, UITheme::SlatePanel(0.2f))->transform();
  auto* popup = root.AddComponent<UICashItemWarningPopup>();
  popup->descLabel = UiParts::RichLabel(t, "Desc", {420, 90}, {-80, 0}, 15);
  engine::RichTextLabel* caption = nullptr;
  popup->detailButton =
      UiParts::CaptionButton(t, "Detail", {140, 44}, {215, 0}, UITheme::SlatePanel(UITheme::kButtonShade), "Text",
                             UITheme::kFontSmall, &caption);
  popup->detailCaption = caption;
  root.SetActive(wasActive);
  return popup;
}

// The region, the table row and the InAppPurchase value of 1 must all agree, so an unknown uid
// gives false.
bool UICashItemWarningPopup::NeedsTerms(int uid) {
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(uid);
  return MirelCashShopManager::IsShowTermsRegion() && row && row->InAppPurchase == 1;
}

UICashItemWarningPopup* UICashItemWarningPopup::TryGetAttachedTerms(int uid, engine::Transform* parent) {
  if (!NeedsTerms(uid)) return nullptr;
  UICashItemWarningPopup* popup = CreateOrGetDefault(parent);
  if (popup) popup->sceneObject()->SetActive(true);
  return popup;
}

void UICashItemWarningPopup::Awake() {
  if (_isInit) return;
  _isInit = true;
  UiParts::SetText(descLabel.Get(), StringsFace::Text("cashshop_refund"));
  UiParts::SetText(detailCaption.Get(), StringsFace::Text("comn_detail_check"));
  const engine::Ref<UICashItemWarningPopup> self(this);
  if (detailButton) {
    EngineEventExtensions::AddListener(detailButton->onClick, [self] { if (self) self->OnClickDetail(); },
                                       UISoundType::ButtonClick);
  }
}

void UICashItemWarningPopup::OnClickDetail() {
  PlatformFace::Get().OpenWebviewPopup(GameWebViewUrlData::Find(kRefundPage).str());
}

// The default instance is given back through ReleaseDefault; a notice built directly is destroyed
// along with its scene object.
void UICashItemWarningPopup::Close() {
  if (GetDefault() == this) {
    ReleaseDefault();
  } else if (sceneObject()) {
    engine::Object::Destroy(sceneObject());
  }
}
