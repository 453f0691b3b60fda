/*
 * Shows how close the player is to summoning a servant from its soul stone, and offers a move to
 * the target actor. OpenFor decides whether the panel appears, Awake sets the fixed texts and
 * reads whether the feature is open, and Set compares the item's count and the magic stones with
 * the row's requirements. A press on the button goes through OnClickSummon to a popup whose two
 * buttons end in SendMove. While that popup is awaited, Update looks for its window so that a
 * showing tooltip can treat it as part of its inside area.
 */
#include "features/servants/ui/stone/UIItemTootipSubServant.h"

#include <memory>
#include <optional>
#include <string>

#include "core/MirelPlayer.h"
#include "data/rows/GameSmStoneData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/ServantResultCheck.h"
#include "features/servants/model/TargetInformation.h"
#include "ui/framework/UiParts.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/records/movement.pb.h"
#include "net/session/NetworkCommonReturnMoveToActor.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/FaceSlot.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/ElementSaveSprite.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

constexpr int kMoveWalk = 1, kMoveFast = 2;

engine::Slider* GaugeSlider(engine::SceneObject& root, const char* name) {
  auto* slider = UiParts::Panel(root.transform(), name, UITheme::kField)->sceneObject()->AddComponent<engine::Slider>();
  slider->SetWholeNumbers(true);
  return slider;
}

// Sets the gauge without raising its change event. A float holds every whole number exactly only
// up to 16,777,216, so a larger amount may be drawn rounded; the summon check in Set compares the
// integers instead.
void Fill(engine::Slider* slider, std::int64_t max, std::int64_t value) {
  if (!slider) return;
  slider->SetMinValue(0);
  slider->SetMaxValue(static_cast<float>(max));
  slider->SetValueWithoutNotify(static_cast<float>(value));
}

}  // namespace

void UIItemTootipSubServant::BuildTemplate(engine::SceneObject& root) {
  UITheme::Paint(root, UITheme::kCard);
  auto* view = root.AddComponent<UIItemTootipSubServant>();
  view->_background = root.AddComponent<Core::UI::View::Element::ElementSaveSprite>();
  view->_titleText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "TitleText"));
  view->_descText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "DescText"));
  view->_soulStoneSlider = GaugeSlider(root, "SoulStoneSlider");
  view->_soulStoneText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "SoulStoneText"));
  view->_magicStoneSlider = GaugeSlider(root, "MagicStoneSlider");
  view->_magicStoneText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "MagicStoneText"));
  view->_summonButton = UITheme::Captioned(UiParts::Button(root.transform(), "SummonButton", UITheme::kButton));
  view->_buttonText = UiParts::CaptionOf(view->_summonButton.Get());
  view->_reddot = UiParts::Panel(view->_summonButton->sceneObject()->transform(), "Reddot", UITheme::kFrame)->sceneObject();
}

// Returns null, opening nothing, when the item has no soul-stone row, or when the servant is
// already owned and its purchase notice is off. Without target information the servant counts as
// not owned, so the panel may still open.
engine::SceneObject* UIItemTootipSubServant::OpenFor(const KVNFCopyClass::InvenItem& item, engine::Transform* parent) {
  const auto row = GameSmStoneData::FindByItemKey(item.GetKey());
  if (!row) return nullptr;
  const Data::Servant::TargetInformation* target = Data::Servant::Main::Information();
  const bool owned = target && target->IsOwnedByActorKey(row->actorKey);
  // For actor key 1203 the notice name is inven_notice_purchaseable#1203.
  const std::string notice = CompositeFormat::Format("inven_notice_purchaseable#{0}", {row->actorKey});
  if (owned && !HudFace::Get().GetNoticeState(notice)) return nullptr;
  UIItemTootipSubServant* view = OpenAndGet(parent ? parent->sceneObject() : nullptr, std::string());
  if (!view) return nullptr;
  view->Set(item, *row);
  return view->sceneObject();
}

void UIItemTootipSubServant::Awake() {
  BaseUIView::Awake();
  UiParts::SetText(_titleText.Get(), StringsFace::Text("smStone_extra_tooltip_title"));
  UiParts::SetText(_descText.Get(), StringsFace::Text("smStone_extra_tooltip_desc"));
  UiParts::SetText(_buttonText.Get(), StringsFace::Text("smStone_extra_tooltip_move_button_text"));
  // Read once here and kept: Set and OnClickSummon rely on it, so Awake has to run before either.
  _isOpenContents = TutorialsFace::Get().IsOpenContentsByName(kContent);
  SetBackground(_isOpenContents ? 0 : 1);
  engine::Ref<UIItemTootipSubServant> self(this);
  EngineEventExtensions::AddListener(_summonButton.Get(), [self] {
    if (UIItemTootipSubServant* v = self.Get()) v->OnClickSummon();
  }, UISoundType::ButtonClick);
}

void UIItemTootipSubServant::SetBackground(int index) {
  _backgroundIndex = index;
  if (auto* background = _background.Get()) background->Set(index, false);
}

UIItemTootipSubServant* UIItemTootipSubServant::Set(const KVNFCopyClass::InvenItem& item, const GameSmStoneData& row) {
  const std::int64_t pieces = item.Count();
  const std::int64_t magicStones = MirelPlayer::StoneMagic.Value();
  UiParts::SetText(_soulStoneText.Get(), CompositeFormat::Format(StringsFace::Text("smStone_extra_tooltip_piece"),
                                                                 {pieces, row.smRequirePieceNum}));
  UiParts::SetText(_magicStoneText.Get(), CompositeFormat::Format(StringsFace::Text("smStone_extra_tooltip_money"),
                                                                  {magicStones, row.smSummonItemValue}));
  Fill(_soulStoneSlider.Get(), row.smRequirePieceNum, pieces);
  Fill(_magicStoneSlider.Get(), row.smSummonItemValue, magicStones);
  // Both needs must be met, and an exact match is enough: with 50 pieces and 800 magic stones
  // required, 50 and 800 pass, while 49 and 5000 fail.
  _isSummonable = pieces >= row.smRequirePieceNum && magicStones >= row.smSummonItemValue;
  const bool offered = _isSummonable && _isOpenContents;
  SetBackground(offered ? 0 : 1);
  if (engine::SceneObject* dot = _reddot.Get()) dot->SetActive(offered);
  return this;
}

void UIItemTootipSubServant::OnClickSummon() {
  // A locked feature answers with its opening condition, even when the stones suffice; an open
  // feature that lacks stones ignores the press.
  if (!_isOpenContents) {
    TutorialsFace& tutorials = TutorialsFace::Get();
    const auto row = tutorials.FindFirstContentMapDataByContentType(kContent);
    Data::Servant::ServantResultCheck::ShowTop(tutorials.GetOpeningConditionString(row.get()));
    return;
  }
  if (!_isSummonable) return;
  OpenMovePopup();
}

void UIItemTootipSubServant::OpenMovePopup() {
  const auto popup = MovePopup();
  if (!popup) return;
  // The popup's window may not exist yet, so the close callback shares a holder that
  // AdoptMoveWindow fills later. Each opening gets its own holder, so closing an earlier popup
  // does not remove a later one's window. A close before adoption finds the holder empty and does
  // nothing.
  auto window = std::make_shared<engine::Ref<engine::SceneObject>>();
  _moveWindow = window;
  popup->SetOnClose([window] {
    engine::SceneObject* object = window->Get();
    if (object && FaceSlot<TooltipsFace>::IsProvided()) TooltipsFace::Get().RemoveSingleTooltipExtraInsideArea(*object);
  });
  // The count has to be taken before Execute, as the new window is recognised by the count rising
  // above it.
  _popupWindowsBefore = UI::Common::PopupWindow::UIPopupWindow::OpenUICount();
  _awaitingMoveWindow = true;
  popup->Execute();
  AdoptMoveWindow();
}

void UIItemTootipSubServant::Update() { AdoptMoveWindow(); }

void UIItemTootipSubServant::AdoptMoveWindow() {
  using UI::Common::PopupWindow::UIPopupWindow;
  // With one window open beforehand, a count of 1 keeps waiting and 2 lets the last opened be
  // taken. The flag is cleared only once a window is found, so a failed lookup is tried again on
  // the next Update.
  if (!_awaitingMoveWindow || UIPopupWindow::OpenUICount() <= _popupWindowsBefore) return;
  UIPopupWindow* window = nullptr;
  if (!UIPopupWindow::TryGetLastOpened(window) || !window) return;
  _awaitingMoveWindow = false;
  *_moveWindow = engine::Ref<engine::SceneObject>(window->sceneObject());
  if (!FaceSlot<TooltipsFace>::IsProvided()) return;
  TooltipsFace& tooltips = TooltipsFace::Get();
  if (tooltips.IsSingleTooltipShow()) tooltips.AddSingleTooltipExtraInsideArea(*window->sceneObject());
}

std::shared_ptr<Shortcut::Popup::UIPopupOpen> UIItemTootipSubServant::MovePopup() {
  using ButtonType = Shortcut::Popup::UIPopupOpen::ButtonType;
  const int freeLevel = GameSystemValueData::GetValueByKeystring("move_free_lv");
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<int> level = actors.HasControlActor() ? actors.ControlActorLevel() : std::nullopt;
  // At or below the level limit the fast move is free: with a limit of 30, level 30 pays nothing
  // and 31 needs one item. Without a controlled actor the level is unknown and the paid form is
  // used.
  const bool free = level && *level <= freeLevel;
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  using Text = UI::Common::PopupWindow::ContextPopupText;
  const std::string text =
      free ? CompositeFormat::Format(StringsFace::Text("smStone_extra_tooltip_move_popup_text_free_lv"), {freeLevel})
           : StringsFace::Text("smStone_extra_tooltip_move_popup_text");
  node->AddContens<Text>()->Set(text, Text::kBigSize);
  // The Cancel button is more than a way out here: it sends the walking request.
  node->AddButton(ButtonType::Cancel)->SetTextByKey("UI_floormove_walking")->SetOnClick([] { SendMove(kMoveWalk); });
  node->AddButton(ButtonType::Confirm)
      ->SetTextByKey("map_move_scroll_btn")
      ->SetUseItem(kFastMoveItem, free ? 0 : 1, free ? MirelUtil::GetPositiveCountColor() : engine::Color(0, 0, 0, 0),
                   true)
      ->SetOnClick([] { SendMove(kMoveFast); });
  return node;
}

void UIItemTootipSubServant::SendMove(int moveType) {
  KVNF::cs_move_to_targetactor_req request;
  request.set_move_type(moveType);
  // The target suid is set only when its row exists, whereas the actor key is set either way.
  if (const auto row = GameSystemValueData::GetById(kTargetSuidRow)) request.set_target_suid(row->valueString.str());
  request.set_target_actor_key(GameSystemValueData::GetValueById(kTargetActorRow));
  Network::Common::ReturnMoveToActor::Send(&request, nullptr);
}
