/*
 * Dispatches server display orders to the HUD, the popup manager and other services, and keeps a
 * list of the message boxes it has open. An order passes ShowDisplay, which clears its layer, then
 * SetPopup, which drops an id still tracked and picks the view by type. ShowMessageBox adds to the
 * list; RemoveWhere takes entries out on an order, and Untrack does so when a box closes by
 * itself, found by the guid made for it. The canvas is claimed with a box and given up when a
 * clearing order or Untrack leaves the list empty.
 */
#include "ui/widgets/display/UICommonDisplay.h"

#include <algorithm>

#include "data/rows/GameItemData.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/DEZExtensions.h"
#include "services/ChatFace.h"
#include "services/DungeonsFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "ui/framework/LayerCanvas.h"
#include "ui/framework/Manager.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/widgets/display/CommonDisplayPopupWindow.h"
#include "util/MirelUtil.h"

namespace {

// One reader for both texts: the flag picks title or body, and an absent field gives an empty
// string. The copy keeps the formatting away from the const record.
std::string Text(const KVNF::CommonDisplay& r, bool title) {
  if (title ? !r.has_title() : !r.has_text()) return std::string();
  KVNF::CompositeString copy = title ? r.title() : r.text();
  return DEZExtensions::toString(copy);
}

std::string Caption(const KVNF::CommonDisplay& r, int i) {
  if (i < 0 || i >= r.button_name_size()) return std::string();
  KVNF::CompositeString copy = r.button_name(i);
  return DEZExtensions::toString(copy);
}

// A button with no submit id of its own sends 0.
int SubmitId(const KVNF::CommonDisplay& r, int i) { return i >= 0 && i < r.button_submit_id_size() ? r.button_submit_id(i) : 0; }

// The icon of the item key of button i, when the key names an item.
std::optional<std::string> ButtonItemIcon(const KVNF::CommonDisplay& r, int i) {
  // A key of 0 or less stands for no item and is not looked up; it just holds the button's place
  // in the parallel lists.
  if (i < 0 || i >= r.button_sub_param1_size() || r.button_sub_param1(i) < 1) return std::nullopt;
  auto row = GameItemData::Find(r.button_sub_param1(i));
  if (!row) return std::nullopt;
  return row->icon.str();
}

// Empty differs from 0 here: a sent 0 can be drawn as a count, while a missing entry leaves both
// count and item off the button.
std::optional<std::int64_t> ButtonCount(const KVNF::CommonDisplay& r, int i) {
  if (i < 0 || i >= r.button_sub_param2_size()) return std::nullopt;
  return r.button_sub_param2(i);
}

// Zero in all four channels marks a colour that was not configured; opaque black has alpha 1 and
// counts as set.
bool Unset(const engine::Color& c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0; }

// A configured colour wins. Without one, a count of 1 or more is green, and 0 or a negative count
// is red.
engine::Color CountColor(const engine::Color& configured, std::int64_t count) {
  if (!Unset(configured)) return configured;
  return count >= 1 ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1);
}

}  // namespace

float UICommonDisplay::MessageSeconds(int hideDurationMs) {
  return hideDurationMs < 1 ? 3.0f : static_cast<float>(hideDurationMs) * 0.001f;
}

// The records are handled in order, so of two message boxes on one layer in the same batch the
// later one stays.
void UICommonDisplay::ShowDisplay(const std::vector<std::shared_ptr<KVNF::CommonDisplay>>& lstCommonDisplay) {
  for (const auto& record : lstCommonDisplay) ShowDisplay(record.get());
}

void UICommonDisplay::ShowDisplay(const KVNF::CommonDisplay* commonDisplay) {
  if (!commonDisplay) return;
  // This comes before the type is looked at, so an order that shows just a HUD line closes its
  // layer's boxes too. It also comes before the id check in SetPopup: an order with the id of an
  // open box closes that box and goes on when they share the layer, and is dropped when they do
  // not.
  RemoveSameLayerPopup(commonDisplay->layer());
  SetPopup(*commonDisplay);
}

template <class Match>
void UICommonDisplay::RemoveWhere(Match match) {
  // Counting down keeps the indices still to visit valid after an erase: with matches at 1 and 2,
  // erasing 2 leaves 1 in its place.
  for (int i = static_cast<int>(lstDisplayItem.size()) - 1; i >= 0; --i) {
    if (!match(lstDisplayItem[static_cast<std::size_t>(i)])) continue;
    // The guid is copied because the erase destroys its item. The entry goes before Hide, so an
    // Untrack coming from the box's close action finds nothing and returns.
    const std::string guid = lstDisplayItem[static_cast<std::size_t>(i)].guid;
    lstDisplayItem.erase(lstDisplayItem.begin() + i);
    UIPopupManager::Hide(guid);
  }
}

void UICommonDisplay::RemoveAll() {
  RemoveWhere([](const DisplayItem&) { return true; });
  lstDisplayItem.clear();
}

void UICommonDisplay::RemoveSameLayerPopup(int layer) {
  RemoveWhere([layer](const DisplayItem& d) { return d.commonDisplay->layer() == layer; });
}

void UICommonDisplay::RemoveSameIdPopup(int id) {
  RemoveWhere([id](const DisplayItem& d) { return d.commonDisplay->id() == id; });
}

void UICommonDisplay::RemoveSameSubIdPopup(int subid) {
  RemoveWhere([subid](const DisplayItem& d) { return d.commonDisplay->sub_id() == subid; });
}

bool UICommonDisplay::IsContainDisplayItem(int id) const {
  return std::any_of(lstDisplayItem.begin(), lstDisplayItem.end(),
                     [id](const DisplayItem& d) { return d.commonDisplay->id() == id; });
}

// The last tracked box gone, the canvas is released as well: a box closed
// by its button or its time-out would otherwise keep the canvas claimed
// with nothing on it until the server sent a clearing order.
void UICommonDisplay::Untrack(const std::string& guid) {
  auto it = std::find_if(lstDisplayItem.begin(), lstDisplayItem.end(), [&](const DisplayItem& d) { return d.guid == guid; });
  // A button press and the close action can both report the same box; the second call ends here.
  if (it == lstDisplayItem.end()) return;
  lstDisplayItem.erase(it);
  ReleaseCanvasWhenEmpty();
}

void UICommonDisplay::ReleaseCanvasWhenEmpty() {
  if (lstDisplayItem.empty()) UnuseCanvas();
}

void UICommonDisplay::SetPopup(const KVNF::CommonDisplay& record) {
  if (IsContainDisplayItem(record.id())) return;
  switch (record.view_type()) {
    case 0:
      RemoveAll();
      UnuseCanvas();
      break;
    case 1:
      RemoveSameLayerPopup(record.layer());
      RemoveSameIdPopup(record.id());
      ReleaseCanvasWhenEmpty();
      break;
    case 2:
      RemoveSameSubIdPopup(record.sub_id());
      ReleaseCanvasWhenEmpty();
      break;
    case 3:
      ShowTopMessage(record);
      break;
    case 4:
      ShowMessageBox(record);
      break;
    case 5:
      HudFace::Get().ShowLeftMessage(Text(record, false), 0, 0);
      break;
    case 6:
      HudFace::Get().OpenTopSubMessage(Text(record, false), MessageSeconds(record.hide_duration()), record.layer());
      break;
    case 7:
      HudFace::Get().OpenProgressMessage(Text(record, false), MessageSeconds(record.hide_duration()));
      break;
    case 8:
      CommonDisplayPopupWindow::Open(record);
      break;
    case 9:
      HudFace::Get().PlayWaveTitle(Text(record, false), kWaveTitleSeconds);
      break;
    case 10:
      ShowTowerOfTrialReward(record);
      break;
    // An unknown type shows nothing, though its layer has been cleared by then.
    default:
      break;
  }
}

int UICommonDisplay::ChatCategory(int chatCategory) {
  return chatCategory >= kFirstChatCategory && chatCategory <= kLastChatCategory ? chatCategory
                                                                                   : ChatFace::kCategorySystem;
}

void UICommonDisplay::ShowTopMessage(const KVNF::CommonDisplay& record) {
  const std::string text = Text(record, false);
  const float seconds = MessageSeconds(record.hide_duration());
  if (record.button_type() == 0) {
    HudFace::Get().OpenTopMessage(text, seconds, record.layer());
  } else {
    // The button may be pressed long after this call, so the action holds a Ref and copied ids
    // instead of this and the record. The choice is sent even when the display is gone; just the
    // closing of boxes needs it.
    engine::Ref<UICommonDisplay> self(this);
    const int id = record.id(), subId = record.sub_id(), submitId = SubmitId(record, 0);
    HudFace::Get().OpenTopMessageWithButton(text, seconds, record.layer(), record.button_type(), Caption(record, 0),
                                            [self, id, subId, submitId] {
                                              MirelNetworkFieldServer::SendCommonDisplaySubmit(id, 0, subId, submitId);
                                              if (UICommonDisplay* display = self.Get()) display->RemoveSameIdPopup(id);
                                            });
  }
  ChatFace::Get().PushChatingItemContext(ChatCategory(record.chat_category()), text);
}

void UICommonDisplay::ShowTowerOfTrialReward(const KVNF::CommonDisplay& record) {
  // The keys and counts run in parallel: a key without a count has 0, a
  // count without a key is dropped.
  std::vector<int> keys(record.button_sub_param1().begin(), record.button_sub_param1().end());
  // Sized by the keys: 101, 102, 103 with counts 5 and 6 give 5, 6, 0.
  std::vector<std::int64_t> counts(keys.size(), 0);
  for (std::size_t i = 0; i < counts.size() && i < static_cast<std::size_t>(record.button_sub_param2_size()); ++i)
    counts[i] = record.button_sub_param2(static_cast<int>(i));
  DungeonsFace::Get().SetTowerOfTrialReward(keys, counts);

  PopupDataContext::Ptr box = PopupDataContext::Pop();
  // This box is not put in lstDisplayItem, so clearing orders do not reach it, and its confirm
  // action sends nothing.
  box->SetModal(true)
      ->SetTitleByStringKey("ordeal_exchange_item_popup_title")
      ->SetContentsByKey("ordeal_exchange_item_popup")
      ->SetPositiveAction([] {}, StringsFace::Text("popUp_btn_confirm"))
      ->SetAttachTemplate(kTowerOfTrialRewardTemplate);
  UIPopupManager::Show(box);
}

void UICommonDisplay::ShowMessageBox(const KVNF::CommonDisplay& record) {
  const std::string guid = MirelUtil::GetGuidHashString();
  // The list keeps its own copy of the record, because later orders compare its layer, id and sub
  // id when the caller's record may be gone.
  lstDisplayItem.push_back({guid, std::make_shared<KVNF::CommonDisplay>(record)});
  UseCanvas();

  PopupDataContext::Ptr box = PopupDataContext::Pop();
  box->SetModal(true)->SetHasCloseButton(false)->SetGuid(guid);

  std::string positive, negative, neutral;
  // Captions run from negative to positive: one belongs to the positive button, two are negative
  // and positive, three put neutral between. With another number the captions stay empty.
  switch (record.button_name_size()) {
    case 1: positive = Caption(record, 0); break;
    case 2: negative = Caption(record, 0); positive = Caption(record, 1); break;
    case 3: negative = Caption(record, 0); neutral = Caption(record, 1); positive = Caption(record, 2); break;
    default: break;
  }
  // Fully zero means unset to CountColor. The colours are read as a pair, negative first; a string
  // that does not parse leaves its side unset, since the result goes to c first.
  engine::Color negativeColor(0, 0, 0, 0), positiveColor(0, 0, 0, 0);
  if (record.button_count_color_size() == 2) {
    engine::Color c;
    if (engine::Color::TryParseHtml("#" + record.button_count_color(0), c)) negativeColor = c;
    if (engine::Color::TryParseHtml("#" + record.button_count_color(1), c)) positiveColor = c;
  }
  if (record.item_list_size() > 0) {
    const KVNF::CommonDisplay_ItemInfo& item = record.item_list(0);
    if (auto row = GameItemData::Find(item.item_key())) box->SetMiddleIcon(row->icon.str());
    if (item.has_text()) {
      KVNF::CompositeString copy = item.text();
      box->SetMiddleTitleText(DEZExtensions::toString(copy));
    }
    box->SetMiddlePoint(std::to_string(item.item_count()));
  }

  engine::Ref<UICommonDisplay> self(this);
  const int id = record.id(), subId = record.sub_id();
  // Every button sends its choice (when it has one) and the box leaves the
  // tracked list as it closes.
  auto action = [self, guid, id, subId](bool send, int submitType, int submitId) {
    // A button gets its own closure with the values copied in. The choice goes out before the test
    // of self, so it is sent even if the display has been destroyed.
    return [self, guid, id, subId, send, submitType, submitId] {
      if (send) MirelNetworkFieldServer::SendCommonDisplaySubmit(id, submitType, subId, submitId);
      if (self) self->Untrack(guid);
    };
  };
  using BC = PopupDataContext::BUTTON_COLOR;
  // The type sets what the buttons send as submit type and id. Type 1 just closes; in type 2 the
  // positive button sends 0 and the negative nothing; in type 3 the negative sends 1; types 4 and
  // 6 have one sending button. Type 5 sends submit type 0 with the button's own submit id.
  switch (record.button_type()) {
    case 1:
      box->SetPositiveAction(action(false, 0, 0), positive);
      break;
    case 2:
      box->SetPositiveAction(action(true, 0, 0), positive);
      box->SetNegativeAction(action(false, 0, 0), negative);
      break;
    case 3:
      box->SetPositiveAction(action(true, 0, 0), positive);
      box->SetNegativeAction(action(true, 1, 0), negative);
      break;
    case 4:
    case 6:
      box->SetPositiveAction(action(true, 0, 0), positive);
      break;
    case 5: {
      box->SetHasCloseButton(record.is_closebtn());
      const int submits = record.button_submit_id_size();
      auto countText = [](std::optional<std::int64_t> n) -> PopupDataContext::OptText {
        if (!n) return std::nullopt;
        return std::to_string(*n);
      };
      if (submits == 2) {
        // An item is drawn when both its icon and its count are there; one alone shows neither.
        const bool negativeItem = ButtonItemIcon(record, 0) && ButtonCount(record, 0);
        const bool positiveItem = ButtonItemIcon(record, 1) && ButtonCount(record, 1);
        // Entries follow the caption order, so index 1 is the positive button: with submit ids 7
        // and 9 it sends 9, and the negative sends 7.
        box->SetPositiveAction(action(true, 0, SubmitId(record, 1)), positive,
                               positiveItem ? ButtonItemIcon(record, 1) : std::nullopt, true, BC::BLUE,
                               positiveItem ? countText(ButtonCount(record, 1)) : std::nullopt,
                               positiveItem ? CountColor(positiveColor, *ButtonCount(record, 1)) : positiveColor);
        box->SetNegativeAction(action(true, 0, SubmitId(record, 0)), negative,
                               negativeItem ? ButtonItemIcon(record, 0) : std::nullopt, true, BC::RED,
                               negativeItem ? countText(ButtonCount(record, 0)) : std::nullopt);
        if (negativeItem) box->SetNegativeItemCount(countText(ButtonCount(record, 0)),
                                                    CountColor(negativeColor, *ButtonCount(record, 0)));
      } else if (submits == 3) {
        box->SetPositiveAction(action(true, 0, SubmitId(record, 2)), positive);
        box->SetNeutralAction(action(true, 0, SubmitId(record, 1)), neutral);
        box->SetNegativeAction(action(true, 0, SubmitId(record, 0)), negative);
      } else {
        // Another number of submit ids, none included, gives one positive button from entry 0;
        // with no id it sends 0.
        const bool item = ButtonItemIcon(record, 0) && ButtonCount(record, 0);
        box->SetPositiveAction(action(true, 0, SubmitId(record, 0)), positive,
                               item ? ButtonItemIcon(record, 0) : std::nullopt, true, BC::BLUE,
                               item ? countText(ButtonCount(record, 0)) : std::nullopt,
                               item ? CountColor(positiveColor, *ButtonCount(record, 0)) : positiveColor);
      }
      break;
    }
    default:
      break;
  }
  // A box that is gone, closed or timed out, leaves the tracked list at
  // once: kept there, it would make the client drop every later record of
  // its id (the player would miss them) until the server happened to send
  // a clearing order.
  box->SetCloseAction([self, guid] {
    if (self) self->Untrack(guid);
  });
  if (record.hide_duration() > 0) {
    // The time-out takes the milliseconds as sent, unlike the HUD messages, which go through
    // MessageSeconds.
    box->SetTimeOut(static_cast<float>(record.hide_duration()), [self, guid] {
      if (self) self->Untrack(guid);
    });
    box->EnableTimeOutAndClose(true);
  }
  const std::string title = Text(record, true);
  if (record.has_title()) {
    box->SetTitle(title);
  } else {
    box->SetHasTitle(false);
  }
  box->SetContents(Text(record, false));
  box->SetStartDuration(static_cast<float>(record.start_duration()));
  // Without a shown contents layer the box stands on the UI manager's
  // contents-depth canvas, over the screens the server talks about.
  const Core::UI::LayerCanvas* contents = Core::UI::Manager::GetLayer(Core::UI::Layer::Contents);
  const engine::Canvas* layerCanvas = contents ? contents->Canvas.Get() : nullptr;
  // A layer whose canvas is missing or disabled counts as not shown. Without a depth canvas
  // either, the box keeps the target it came with.
  if (!layerCanvas || !layerCanvas->enabled()) {
    if (engine::Canvas* depth = UIManager::_ContentsCanvas.Get()) box->SetTargetCanvas(depth);
  }
  UIPopupManager::Show(box);
}
