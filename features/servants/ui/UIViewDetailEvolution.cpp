/*
 * Draws one servant's rank-up state and takes the rank-up from the button to the server's answer.
 * Set is the way in for drawing: it keeps the servant, switches between the normal and the
 * highest-rank look, then fills the stats, the costs and the red dot. A press builds a question,
 * its confirmation sends the request, and a successful answer runs Set again before it opens the
 * effect and tells the context. The red dot follows a notice kept in HudFace under the servant's
 * actor key. Callbacks hold a Ref and check it, so they do nothing once the view is gone.
 */
#include "features/servants/ui/UIViewDetailEvolution.h"

#include "data/rows/GameItemData.h"
#include "data/rows/GameStateViewData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "ui/framework/UiParts.h"
#include "features/servants/ui/ServantDetailContext.h"
#include "features/servants/ui/UIPopupRankUpEffect.h"
#include "features/servants/ui/detail/ServantSprites.h"
#include "features/servants/ui/rankup/ContextPopupRankup.h"
#include "net/session/model/StatText.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/StatTextValue.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UIRichText.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/ResourcePathExtensions.h"

using Data::Servant::DataInformation;

namespace {

// MainStatLine compares this with the stat's Id() before it looks at the string id, so a stat of
// another kind with the same string id is not taken for a main stat.
constexpr int kUIViewDetailEvolutionCharacterAbility = 5;
// The string ids of the main stats, in line order.
constexpr std::array<int, UIViewDetailEvolution::kMainStats> kMainStatIds{8, 9, 10, 46, 47};
// Runs parallel to kMainStatIds: entry i titles the stat whose id is entry i there. The numbers in
// the keys do not follow the line order, so a reordering must change both arrays together.
constexpr std::array<const char*, UIViewDetailEvolution::kMainStats> kMainStatNames{
    "smUI_revolution_result_text05", "smUI_revolution_result_text01", "smUI_revolution_result_text03",
    "smUI_revolution_result_text02", "smUI_revolution_result_text04"};

// Actor key 7 gives "summon_notice_evolvable#7". Clearing the notice and reading it both go
// through this function, so the two cannot drift apart.
std::string EvolvableNotice(int actorKey) { return CompositeFormat::Format("summon_notice_evolvable#{0}", {actorKey}); }

// The value in the stat's number pattern when the stat has its view row.
std::string StatValue(const Data::StatText& stat) {
  // Without a view row there is no pattern to use, so the value is printed as a whole number with
  // digit grouping.
  if (!GameStateViewData::Find_Single(stat.StringId())) return CompositeFormat::Format("{0:N0}", {stat.FloatValue()});
  const StatTextValue value{stat.StringId(), stat.FloatValue()};
  return ExtensionRichTextLabel::StatText(&value);
}

// The icon path of a cost's item; empty without its row.
std::string CostIconPath(const Data::DataItemValue& cost) {
  // A missing row yields an empty path and not an error; the caller's sprite call deals with the
  // empty path.
  const auto row = GameItemData::Find(cost.Key());
  return row ? ResourcePathExtensions::GetItemIconPath(*row) : std::string();
}

// An image shows the sprite at a path that is not empty; an empty path
// leaves it as it was.
engine::Image* IconPart(engine::SceneObject& parent, const std::string& name) {
  return UiParts::Panel(parent.transform(), name, UITheme::kFrame)->sceneObject()->AddComponent<engine::Image>();
}

}  // namespace

// Adds the view to `root`, builds its parts beneath and keeps a Ref to those that change later.
// The current and next labels of a line share one name, such as "Stat0", and are told apart only
// by their column.
UIViewDetailEvolution* UIViewDetailEvolution::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIViewDetailEvolution>();
  engine::SceneObject* current = UiParts::Rect(root.transform(), "CurrentColumn");
  engine::SceneObject* next = UiParts::Rect(root.transform(), "NextColumn");
  view->_nextColumn = next;
  for (int i = 0; i < kMainStats; ++i) {
    const std::string name = "Stat" + std::to_string(i);
    // The titles are the same for every servant, so they are written once here and Set does not
    // touch them.
    UiParts::SetText(UITheme::Typed(UiParts::MarkupLabel(root.transform(), name + "Title")), StringsFace::Text(MainStatTitleKey(i)));
    view->_currentTexts[i] = UITheme::Typed(UiParts::MarkupLabel(current->transform(), name));
    view->_nextTexts[i] = UITheme::Typed(UiParts::MarkupLabel(next->transform(), name));
    // The arrows hang under the root and not under the next column, which is why Set has to hide
    // them separately.
    view->_arrowObjects[i] = UiParts::Rect(root.transform(), name + "Arrow");
  }
  engine::SceneObject* resources = UiParts::Rect(root.transform(), "ResourceGroup");
  // Set hides this group at the highest rank, and the stone icons and amounts go with it as its
  // children. The portrait and the required level are outside it and stay independent.
  view->_resourceGroup = resources;
  UiParts::SetText(UITheme::Typed(UiParts::MarkupLabel(resources->transform(), "SoulStoneTitle")), StringsFace::Text("smUI_info_stone_text01"));
  view->_portrait = IconPart(root, "Portrait");
  view->_soulStoneIcon = IconPart(*resources, "SoulStoneIcon");
  view->_soulStoneNeedText = UITheme::Typed(UiParts::MarkupLabel(resources->transform(), "SoulStoneNeedText"));
  view->_attributeStoneIcon = IconPart(*resources, "AttributeStoneIcon");
  view->_attributeStoneNeedText = UITheme::Typed(UiParts::MarkupLabel(resources->transform(), "AttributeStoneNeedText"));
  engine::SceneObject* level = UiParts::Rect(root.transform(), "RequireLevelGroup");
  view->_requireLevelGroup = level;
  view->_requireLevelText = UITheme::Typed(UiParts::MarkupLabel(level->transform(), "RequireLevelText"));
  view->_maxRankText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "MaxRankText"));
  view->_rankUpButton = UITheme::Captioned(UiParts::Button(root.transform(), "RankUpButton", UITheme::kButton));
  view->_reddot = UiParts::Panel(view->_rankUpButton->sceneObject()->transform(), "Reddot", UITheme::kFrame)->sceneObject();

  UiParts::SetText(view->_maxRankText.Get(), StringsFace::Text("smUI_revolution_text02"));
  UiParts::SetText(UiParts::CaptionOf(view->_rankUpButton.Get()), StringsFace::Text("smUI_revolution_text01"));
  engine::Ref<UIViewDetailEvolution> self(view);
  // The rank-up button has no click sound of its own: the question plays one.
  view->_rankUpButton->onClick.Add([self] {
    if (UIViewDetailEvolution* v = self.Get()) v->OnClickRankUp();
  });
  return view;
}

int UIViewDetailEvolution::MainStatLine(const Data::StatText& stat) {
  if (stat.Id() != kUIViewDetailEvolutionCharacterAbility) return -1;
  for (int i = 0; i < kMainStats; ++i) {
    if (kMainStatIds[static_cast<std::size_t>(i)] == stat.StringId()) return i;
  }
  return -1;
}

// A line outside 0 to 4 gives an empty key, so the array is never read out of bounds.
const char* UIViewDetailEvolution::MainStatTitleKey(int line) {
  if (line < 0 || line >= kMainStats) return "";
  return kMainStatNames[static_cast<std::size_t>(line)];
}

// Shows only the amount needed, not the amount held: a need of 30 reads "30", wrapped in the
// colour tag when short. The tag works only in a label that reads markup, which is why the
// template uses MarkupLabel.
std::string UIViewDetailEvolution::NeedText(std::int64_t need, bool isShort) {
  return CompositeFormat::Format(isShort ? "<color=#bc1212>{0}</color>" : "{0}", {need});
}

void UIViewDetailEvolution::OnEnable() {
  engine::Ref<UIViewDetailEvolution> self(this);
  _noticeToken = HudFace::Get().SubscribeNoticeInfo(
      [self] {
        if (UIViewDetailEvolution* v = self.Get()) v->RefreshReddot();
      },
      true);
}

void UIViewDetailEvolution::OnDisable() {
  // Token 0 means no subscription. Setting it back to 0 keeps a second disable from unsubscribing
  // the same token again.
  if (_noticeToken) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  _noticeToken = 0;
}

// A null servant leaves the view as it was. Passing the servant already shown is allowed and
// redraws it, which the rank-up answer relies on.
void UIViewDetailEvolution::Set(const std::shared_ptr<DataInformation>& servant) {
  if (!servant) return;
  _servant = servant;
  const bool isMax = servant->IsMaxRank();
  if (engine::Text* max = _maxRankText.Get()) max->sceneObject()->SetActive(isMax);
  if (engine::SceneObject* next = _nextColumn.Get()) next->SetActive(!isMax);
  for (const auto& ref : _arrowObjects) {
    if (engine::SceneObject* arrow = ref.Get()) arrow->SetActive(!isMax);
  }
  if (engine::SceneObject* resources = _resourceGroup.Get()) resources->SetActive(!isMax);
  DrawMainStats(servant->CurrentStatText(), _currentTexts);
  DrawMainStats(servant->RankupStatText(), _nextTexts);
  const bool can = servant->IsCanRankUp();
  if (engine::Button* button = _rankUpButton.Get()) button->SetInteractable(can);
  // This tab only ever clears the notice and never raises it. The clearing comes before
  // RefreshReddot below, so the dot already reads the cleared state.
  if (!can) HudFace::Get().SetNotice(EvolvableNotice(servant->ActorKey), false);
  DrawCosts(*servant);
  RefreshReddot();
}

void UIViewDetailEvolution::DrawMainStats(std::span<const Data::StatText> stats,
                                          std::array<engine::Ref<engine::Text>, kMainStats>& labels) {
  // All labels are emptied first, so a main stat missing from `stats` shows blank instead of the
  // previous servant's value. If a stat comes twice, the later one stays.
  for (auto& label : labels) UiParts::SetText(label.Get(), "");
  for (const Data::StatText& stat : stats) {
    const int line = MainStatLine(stat);
    if (line >= 0) UiParts::SetText(labels[static_cast<std::size_t>(line)].Get(), StatValue(stat));
  }
}

void UIViewDetailEvolution::DrawCosts(DataInformation& servant) {
  const int needLevel = servant.MaxLevelByRank;
  // A needed level of 0 hides the whole group. Otherwise the level turns red only while it is
  // below the need: with 30 needed, 29 is short and 30 is not.
  if (engine::SceneObject* group = _requireLevelGroup.Get()) group->SetActive(needLevel > 0);
  UiParts::SetText(_requireLevelText.Get(), NeedText(needLevel, servant.Level < needLevel));
  const std::int64_t soul = servant.NeedEvolutionSoulStone.Value();
  // Holding exactly the amount needed is enough, since only a smaller amount counts as short.
  UiParts::SetText(_soulStoneNeedText.Get(), NeedText(soul, servant.OwnedSoulStone.Value() < soul));
  const std::int64_t element = servant.NeedEvolutionAttributeStone.Value();
  // A servant whose rank-up takes no element stones gets no amount at all, where a plain "0" would
  // otherwise show.
  if (engine::Text* label = _attributeStoneNeedText.Get()) label->sceneObject()->SetActive(element > 0);
  UiParts::SetText(_attributeStoneNeedText.Get(), NeedText(element, servant.OwnedAttributeStone.Value() < element));
  ServantSprites::Show(_portrait.Get(), servant.Portrait());
  // A cost without an icon hides its part rather than drawing it blank.
  ServantSprites::Show(_soulStoneIcon.Get(), CostIconPath(servant.NeedEvolutionSoulStone));
  ServantSprites::Show(_attributeStoneIcon.Get(), servant.AttributeStoneItemIconPath);
}

void UIViewDetailEvolution::RefreshReddot() {
  engine::SceneObject* dot = _reddot.Get();
  // The notice callback is subscribed in OnEnable, which can come before the first Set, so there
  // may be no servant yet.
  if (!dot || !_servant) return;
  dot->SetActive(HudFace::Get().GetNoticeState(EvolvableNotice(_servant->ActorKey)));
}

void UIViewDetailEvolution::OnClickRankUp() {
  // RankUpQuestion only builds the popup; Execute is what opens it. A null question makes the
  // press do nothing.
  if (const auto question = RankUpQuestion()) question->Execute();
}

std::shared_ptr<Shortcut::Popup::UIPopupOpen> UIViewDetailEvolution::RankUpQuestion() {
  using ButtonType = Shortcut::Popup::UIPopupOpen::ButtonType;
  // Checked again at the press, since the button's state dates from the last Set and the servant
  // may have changed since then.
  if (!_servant || !_servant->IsCanRankUp()) return nullptr;
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  // Takes the rank as it is before the rank-up, so the popup can show it beside the next one.
  node->AddContens<UI::Common::PopupWindow::ContextPopupRankup>()->Set(_servant->Rank);
  // The servant's name may be the player's nickname: never markup.
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSize(CompositeFormat::Format(
      StringsFace::Text("smUI_revolution_msg01"), {UIRichText::Escape(_servant->ViewName())}));
  node->AddButton(ButtonType::Cancel);
  engine::Ref<UIViewDetailEvolution> self(this);
  // The request goes out only from Confirm. Cancel has no handler here, so it changes nothing in
  // this view.
  node->AddButton(ButtonType::Confirm)->SetOnClick([self] {
    if (UIViewDetailEvolution* v = self.Get()) v->SendRankUp();
  });
  return node;
}

void UIViewDetailEvolution::SendRankUp() {
  if (!_servant) return;
  engine::Ref<UIViewDetailEvolution> self(this);
  // The answer comes later, when the tab may already be closed; the Ref is checked before the view
  // is used.
  Data::Servant::Main::SendRankUp(_servant->ActorKey, [self](const KVNF::sc_evolve_summoned_monster_res& reply) {
    if (UIViewDetailEvolution* v = self.Get()) v->OnRankUpAnswer(reply);
  });
}

void UIViewDetailEvolution::OnRankUpAnswer(const KVNF::sc_evolve_summoned_monster_res& reply) {
  // Any result other than 0 is a refusal: the tab keeps what it shows, no effect opens and the
  // context hears nothing.
  if (reply.result() != 0) return;
  // Redraws from the same servant object, so its rank, stats and stones must already be up to date
  // when this callback runs.
  Set(_servant);
  if (UIPopupRankUpEffect* effect = UIPopupRankUpEffect::OpenAndGet()) effect->Set(_servant);
  // Comes last, so listeners find this tab already redrawn. The context is optional: without
  // SetContext the rank-up still works and just nobody is told.
  if (_context) _context->RankUpReceived.Invoke();
}
