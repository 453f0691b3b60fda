/*
 * Builds, fills and closes the popup that follows a rank-up. BuildTemplate makes the object tree
 * and stores its parts in the component's refs; Awake writes the fixed texts and hooks the close
 * button, Set fills in one servant, and Start plays the sound. Set passes over a missing icon,
 * star or model view.
 */
#include "features/servants/ui/UIPopupRankUpEffect.h"

#include <string>

#include "data/rows/GameActorData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "ui/framework/UiParts.h"
#include "services/ClientCoreFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/modelview/UIActorModelViewContext.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/widgets/modelview/UIModelView.h"
#include "util/EngineEventExtensions.h"

using Data::Servant::DataInformation;

void UIPopupRankUpEffect::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Inactive while it is built, so that Awake runs only once the refs are filled; earlier it would
  // find no labels to write and no button to listen to.
  root.SetActive(false);
  auto* popup = root.AddComponent<UIPopupRankUpEffect>();
  UiParts::Panel(root.transform(), "Background", UITheme::kGround)->sceneObject();
  popup->_modelView = UIModelView::Build(*UiParts::Rect(root.transform(), "ModelView"));
  popup->_elementIcon = UiParts::Panel(root.transform(), "ElementIcon", UITheme::kFrame)->sceneObject()
                            ->AddComponent<engine::Image>();
  popup->_nameLabel = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "NameText"));
  popup->_successLabel = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "SuccessText"));
  engine::SceneObject* stars = UiParts::Rect(root.transform(), "RankStars");
  // All the stars are made once and Set only switches them, so a rank above kRankStars looks the
  // same as kRankStars.
  for (int k = 0; k < kRankStars; ++k) {
    popup->_rankStars.emplace_back(
        UiParts::Panel(stars->transform(), "Star" + std::to_string(k), UITheme::kCard)->sceneObject());
  }
  engine::SceneObject* statsGroup = UiParts::Rect(root.transform(), "Stats");
  for (int i = 0; i < UIViewDetailEvolution::kMainStats; ++i) {
    engine::SceneObject* line = UiParts::Rect(statsGroup->transform(), "Stat" + std::to_string(i));
    popup->_statTitles[i] = UITheme::Typed(UiParts::MarkupLabel(line->transform(), "Title"));
    popup->_beforeLabels[i] = UITheme::Typed(UiParts::MarkupLabel(line->transform(), "Before"));
    popup->_currentLabels[i] = UITheme::Typed(UiParts::MarkupLabel(line->transform(), "Current"));
  }
  popup->_closeButton = UITheme::Captioned(UiParts::Button(root.transform(), "CloseButton", UITheme::kButton));
  root.SetActive(wasActive);
}

void UIPopupRankUpEffect::Awake() {
  UiParts::SetText(_successLabel.Get(), StringsFace::Text("smUI_revolution_text03"));
  for (int i = 0; i < UIViewDetailEvolution::kMainStats; ++i) {
    // Index i means the same stat in the titles, the before labels and the current labels, so the
    // three arrays must keep one order.
    UiParts::SetText(_statTitles[i].Get(), StringsFace::Text(UIViewDetailEvolution::MainStatTitleKey(i)));
  }
  engine::Ref<UIPopupRankUpEffect> self(this);
  EngineEventExtensions::AddListener(_closeButton.Get(), [self] {
    if (UIPopupRankUpEffect* popup = self.Get()) popup->Close();
  }, UISoundType::MessageTopSub);
}

// Played here and not in Set, so filling an open popup again does not repeat the sound.
void UIPopupRankUpEffect::Start() { PlatformFace::PlayIfPresent(kEffectSound); }

UIPopupRankUpEffect* UIPopupRankUpEffect::Set(const std::shared_ptr<DataInformation>& servant) {
  // Without a servant the popup keeps what it shows; the call can still be chained.
  if (!servant) return this;
  if (engine::Image* element = _elementIcon.Get()) {
    engine::Sprite* sprite = ClientCoreFace::Get().GetAttributeSprite(servant->Attribute());
    element->SetSprite(sprite);
    // An attribute without a sprite hides the icon's object instead of leaving an empty image.
    element->sceneObject()->SetActive(sprite != nullptr);
  }
  // The name may be the player's nickname: shown as written, never as markup.
  UiParts::SetText(UiParts::WithoutMarkup(_nameLabel.Get()), servant->ViewName());
  for (std::size_t k = 0; k < _rankStars.size(); ++k) {
    // k counts from zero: at rank 2 the stars 0 and 1 are on and the other four are off.
    if (engine::SceneObject* star = _rankStars[k].Get()) star->SetActive(static_cast<int>(k) < servant->Rank);
  }
  ShowModel(*servant);
  UIViewDetailEvolution::DrawMainStats(servant->BeforeStatText(), _beforeLabels);
  UIViewDetailEvolution::DrawMainStats(servant->CurrentStatText(), _currentLabels);
  return this;
}

void UIPopupRankUpEffect::ShowModel(DataInformation& servant) {
  UIModelView* view = _modelView.Get();
  if (!view) return;
  UIActorModelViewContext context;
  context.SetItemKeys(std::vector<int>(servant.EquippedItemKeys().begin(), servant.EquippedItemKeys().end()));
  context.ActorData = GameActorData::Find(servant.ActorKey);
  // Without a current skin the context's ModelTemplate keeps its default.
  if (servant.CurrentSkin) context.ModelTemplate = servant.CurrentSkin->Model();
  view->Show(context);
}

void UIPopupRankUpEffect::OnEmotion(EmotionType emotion) {
  UIModelView* view = _modelView.Get();
  // With no view, or a view without a panel, the emotion is dropped.
  if (UIActorModelViewPanel* panel = view ? view->Panel() : nullptr) panel->SetDoEmotion(static_cast<int>(emotion));
}
