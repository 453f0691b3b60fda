/*
 * Fills and recycles message box requests. Pop takes a request from a shared pool and clears it,
 * the chained setters mostly just store values in its public fields, and Push clears it again and
 * puts it back. The _inPool flag follows each request through this cycle and guards against a
 * double return. Texts given by key are looked up when the setter runs, so the request carries
 * finished strings.
 */
#include "ui/framework/PopupDataContext.h"

#include <algorithm>
#include <memory>

#include "data/strings/GameStringData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "net/connector/records/shared_items.pb.h"
#include "ui/framework/UIPopupManager.h"
#include "util/MirelObjectPool.h"

namespace {

constexpr int kPoolBatch = 10;

// Returns a reference to the owning pointer itself, so Init can fill it and PoolCount can test it
// for null without creating a pool.
std::unique_ptr<MirelObjectPool<PopupDataContext::Ptr>>& pool() {
  static std::unique_ptr<MirelObjectPool<PopupDataContext::Ptr>> p;
  // The static initialiser registers the handler once, on the first call. After an engine reset
  // the pointer is null and the next Init builds a fresh pool.
  static const int reset = engine::Engine::AddResetHandler([] { p.reset(); });
  (void)reset;
  return p;
}

std::string Localised(const std::string& key) { return GameStringData::Find2(NullableString(key)); }

// Fully transparent black stands for "no colour given", so the setters that test for it cannot be
// used to store that colour.
bool IsUnset(const engine::Color& c) { return c == engine::Color(0, 0, 0, 0); }

// A null entry reads as key 0, which keeps the comparison itself from dereferencing null. The item
// setters here add only non-null copies.
std::int32_t KeyOf(const PopupDataContext::ItemCopy& item) { return item ? item->item().key() : 0; }

}  // namespace

PopupDataContext::PopupDataContext() = default;

void PopupDataContext::Init() {
  // Makes repeated calls harmless: an existing pool and its waiting requests are kept.
  if (pool()) return;
  pool() = std::make_unique<MirelObjectPool<Ptr>>(kPoolBatch, [] {
    auto request = std::make_shared<PopupDataContext>();
    request->Reset();
    // New requests are born inside the pool, so the flag has to say so before the first Pop; a
    // Push of such a request would otherwise be accepted.
    request->_inPool = true;
    return request;
  });
}

PopupDataContext::Ptr PopupDataContext::Pop() {
  Init();
  Ptr request = pool()->pop();
  request->_inPool = false;
  // Push has already cleared a returned request, but clearing again discards anything written
  // through an old pointer while it waited. Reset keeps _inPool, so the flag set just above
  // survives.
  request->Reset();
  return request;
}

void PopupDataContext::Push(const Ptr& request) {
  if (!request) return;
  // Accepting the same request twice would let two later Pop calls hand out one object to two
  // callers.
  if (request->_inPool) {
    engine::Log::Warning("PopupDataContext", "a request returned to the pool twice is refused");
    return;
  }
  // The pool may have been dropped by an engine reset since this request was popped, so it is made
  // again if needed.
  Init();
  // Clearing now, not only at the next Pop, frees the callbacks with whatever they captured, and
  // the item copies, while the request lies idle.
  request->Reset();
  request->_inPool = true;
  pool()->push(request);
}

int PopupDataContext::PoolCount() { return pool() ? pool()->Count() : 0; }

void PopupDataContext::Reset() {
  // Assigning a default-constructed object restores the initial values from the header, so a new
  // field needs no line here. It would also overwrite _inPool, which describes where the request
  // is and not what it holds, hence the save and restore. Existing shared pointers stay valid,
  // since assignment leaves the enable_shared_from_this link alone.
  const bool inPool = _inPool;
  *this = PopupDataContext();
  _inPool = inPool;
}

// --- show control -------------------------------------------------------------

PopupDataContext* PopupDataContext::SetShowType(UIPopupShowType type) {
  showType = type;
  // These two types use their own number as the group. Other types leave showGroup as it was, so a
  // switch from TitleView to another type keeps TitleView's group.
  if (type == UIPopupShowType::TitleView || type == UIPopupShowType::LeftAlaramView)
    showGroup = static_cast<std::int32_t>(type);
  return this;
}
PopupDataContext* PopupDataContext::SetGuid(std::string value) {
  guid = std::move(value);
  return this;
}
PopupDataContext* PopupDataContext::RemoveSameShowGroup(bool value) {
  bRemoveSameShowGroup = value;
  return this;
}
PopupDataContext* PopupDataContext::SetStartDuration(float tick) {
  waitTick = tick;
  return this;
}
PopupDataContext* PopupDataContext::SetTargetCanvas(engine::Canvas* targetCanvas) {
  targetCavnas = targetCanvas;
  return this;
}
PopupDataContext* PopupDataContext::SetForceShow() {
  // Takes effect on the popup manager immediately, before the request is shown, and stores nothing
  // in the request.
  UIPopupManager::SetScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  return this;
}

// --- frame and texts ------------------------------------------------------------

PopupDataContext* PopupDataContext::EnableBackground(bool enable) {
  Background = enable;
  return this;
}
PopupDataContext* PopupDataContext::EnableBackgroundClickClose(bool enable) {
  BackgroundClickClose = enable;
  return this;
}
PopupDataContext* PopupDataContext::SetModal(bool modal) {
  isModal = modal;
  return this;
}
PopupDataContext* PopupDataContext::SetHasCloseButton(bool value) {
  hasCloseButton = value;
  return this;
}
PopupDataContext* PopupDataContext::SetTitle(std::string title) {
  Title = std::move(title);
  // Giving a title also switches it on, so SetHasTitle(false) has to come after this call to have
  // an effect.
  hasTitle = true;
  return this;
}
PopupDataContext* PopupDataContext::SetTitleByStringKey(const std::string& stringKey) {
  // Leaves hasTitle as it stands, unlike SetTitle; after a Reset it is true.
  Title = Localised(stringKey);
  return this;
}
PopupDataContext* PopupDataContext::SetHasTitle(bool value) {
  hasTitle = value;
  return this;
}
PopupDataContext* PopupDataContext::SetTitleIcon(std::string icon) {
  TitleIconImg = std::move(icon);
  return this;
}
PopupDataContext* PopupDataContext::SetContents(std::string contents) {
  mainContents = std::move(contents);
  return this;
}
PopupDataContext* PopupDataContext::SetContentsByKey(const std::string& stringKey) {
  mainContents = Localised(stringKey);
  return this;
}
PopupDataContext* PopupDataContext::SetSubContents(std::string contents) {
  subContents = std::move(contents);
  return this;
}

// --- inputs and middle area ---------------------------------------------------------

PopupDataContext* PopupDataContext::SetInputFieldSmall(std::string fieldContents) {
  inputFieldSmall = std::move(fieldContents);
  return this;
}
PopupDataContext* PopupDataContext::SetInputFieldRichText(std::string text, std::string holderText,
                                                          std::int32_t characterLimit,
                                                          std::function<std::string(const std::string&)> onChange) {
  // The flag records that the field was asked for, which the texts cannot show because they may
  // both be empty.
  useRichTextInputField = true;
  richTextInputFieldText = std::move(text);
  richTextInputFieldPlaceHolderText = std::move(holderText);
  richTextInputFieldCharacterLimit = characterLimit;
  richTextInputFieldChangeValueEvent = std::move(onChange);
  return this;
}
PopupDataContext* PopupDataContext::SetMiddleTitleText(std::string requireTitleText) {
  middlePointTilteText = std::move(requireTitleText);
  return this;
}
PopupDataContext* PopupDataContext::SetMiddlePoint(std::string requirePoint) {
  middlePointText = std::move(requirePoint);
  return this;
}
PopupDataContext* PopupDataContext::SetMiddleIcon(std::string icon) {
  middlePointImage = std::move(icon);
  return this;
}

// --- item row ---------------------------------------------------------------------

void PopupDataContext::BeginItems() {
  // An absent list means no item setter was called, while an empty one means a setter ran without
  // items. Clearing makes each SetItemContents call replace the earlier row, not extend it.
  if (!InvenItemList) InvenItemList.emplace();
  InvenItemList->clear();
}

PopupDataContext* PopupDataContext::SetItemContents(std::int32_t itemKey, std::int64_t count, std::int32_t iconPreset) {
  BeginItems();
  auto item = std::make_shared<KVNF::InvenItem>();
  item->mutable_item()->set_key(itemKey);
  item->mutable_item()->set_count(count);
  InvenItemList->push_back(std::move(item));
  preset = iconPreset;
  return this;
}

PopupDataContext* PopupDataContext::SetItemContents(const std::vector<KVNF::InvenItem>& rewardItemList,
                                                    std::int32_t iconPreset) {
  BeginItems();
  for (const KVNF::InvenItem& record : rewardItemList) {
    auto same = std::find_if(InvenItemList->begin(), InvenItemList->end(),
                             [&](const ItemCopy& c) { return KeyOf(c) == record.item().key(); });
    // A repeated key replaces the whole earlier copy but keeps its place. Records (key 5, count
    // 2), (7, 1), (5, 9) give a row of 5 with count 9, then 7 with count 1.
    if (same != InvenItemList->end()) {
      (*same)->CopyFrom(record);
    } else {
      // The row holds its own copy, so later changes to the caller's records do not reach the
      // popup.
      InvenItemList->push_back(std::make_shared<KVNF::InvenItem>(record));
    }
  }
  preset = iconPreset;
  return this;
}

void PopupDataContext::AddChangedItem(std::int32_t key, std::int64_t count) {
  // BeginItems must have run before, because the list is dereferenced without a test. Changes (key
  // 5, +3), (8, +2), (5, -1) end as 5 with count 2 and 8 with count 2. A sum of zero still keeps
  // its entry.
  auto same = std::find_if(InvenItemList->begin(), InvenItemList->end(), [&](const ItemCopy& c) { return KeyOf(c) == key; });
  if (same != InvenItemList->end()) {
    KVNF::Item* item = (*same)->mutable_item();
    item->set_count(item->count() + count);
    return;
  }
  auto copy = std::make_shared<KVNF::InvenItem>();
  copy->mutable_item()->set_key(key);
  copy->mutable_item()->set_count(count);
  InvenItemList->push_back(std::move(copy));
}

// --- buttons ----------------------------------------------------------------------

PopupDataContext* PopupDataContext::SetPositiveAction(Action action, OptText text, OptText iconName, bool button_enable,
                                                      BUTTON_COLOR btnColor, OptText itemCount,
                                                      engine::Color itemCountTextColor) {
  onPositiveAction = std::move(action);
  // Absent and empty text both fall back to the localised default here, so this setter cannot
  // produce a button without a label unless the lookup itself yields an empty string.
  positiveActionButtonText = text && !text->empty() ? *text : Localised("popUp_btn_confirm");
  // An absent icon clears the stored one, and the count below works the same way.
  // SetPositiveItemIcon and SetPositiveItemCount therefore belong after this call, or their values
  // are lost.
  positiveIconImage = iconName.value_or(std::string());
  positiveButtonEnable = button_enable;
  positiveButtonColor = btnColor;
  positiveCountText = itemCount.value_or(std::string());
  // Without a colour the earlier one stays, even though the count text has just been replaced.
  if (!IsUnset(itemCountTextColor)) positiveCountTextColor = itemCountTextColor;
  return this;
}

PopupDataContext* PopupDataContext::SetNegativeAction(Action action, OptText text, OptText iconName, bool button_enable,
                                                      BUTTON_COLOR btnColor, OptText itemCount) {
  onNegativeAction = std::move(action);
  // Follows the same text rule as the positive button. There is no colour parameter for the count;
  // only SetNegativeItemCount sets that.
  negativeActionButtonText = text && !text->empty() ? *text : Localised("popUp_btn_cancel");
  negativeIconImage = iconName.value_or(std::string());
  negativeButtonEnable = button_enable;
  negativeButtonColor = btnColor;
  negativeCountText = itemCount.value_or(std::string());
  return this;
}

PopupDataContext* PopupDataContext::SetNeutralAction(Action action, OptText text, OptText iconName, bool button_enable) {
  onNeutralAction = std::move(action);
  // Only an absent text gets the default here: std::nullopt gives "Ignore", while an empty string
  // stays empty. The default is a fixed word and does not go through the string table.
  neutralActionText = text ? *text : std::string("Ignore");
  nuturalIconImage = iconName.value_or(std::string());
  nuturalButtonEnable = button_enable;
  return this;
}

PopupDataContext* PopupDataContext::SetRightAddOnAction(Action action, OptText text) {
  onRightAddOnAction = std::move(action);
  rightAddOnBtnText = text ? *text : std::string("Ignore");
  return this;
}

PopupDataContext* PopupDataContext::SetPositiveItemIcon(OptText itemIcon) {
  // Absent and empty both remove the icon. Nothing else about the button changes, so this can
  // adjust a request after SetPositiveAction.
  positiveIconImage = itemIcon.value_or(std::string());
  return this;
}
PopupDataContext* PopupDataContext::SetNegativeItemIcon(OptText itemIcon) {
  negativeIconImage = itemIcon.value_or(std::string());
  return this;
}
PopupDataContext* PopupDataContext::SetPositiveItemCount(OptText itemCount, engine::Color color) {
  positiveCountText = itemCount.value_or(std::string());
  if (!IsUnset(color)) positiveCountTextColor = color;
  return this;
}
PopupDataContext* PopupDataContext::SetNegativeItemCount(OptText itemCount, engine::Color color) {
  negativeCountText = itemCount.value_or(std::string());
  if (!IsUnset(color)) negativeCountTextColor = color;
  return this;
}

// --- countdown and the rest ---------------------------------------------------------

PopupDataContext* PopupDataContext::SetTimeOut(float ms, Action onTimeOut, OptText text) {
  TimeOut = ms;
  onTimeOutAction = std::move(onTimeOut);
  // An empty text is kept as empty; only an absent one is replaced by the localised default. What
  // happens to the box at the end of the countdown is chosen separately through the EnableTimeOut
  // setters.
  timeoutActionText = text ? *text : Localised("bossFight_lose_time");
  return this;
}
PopupDataContext* PopupDataContext::EnableFormattedTimeOut(bool isFormatted) {
  FormattedTimeOut = isFormatted;
  return this;
}
PopupDataContext* PopupDataContext::EnableTimeOutAndHideText(bool enable) {
  TimeOutAndHideTime = enable;
  return this;
}
PopupDataContext* PopupDataContext::EnableTimeOutAndClose(bool close) {
  TimeOutAndClose = close;
  return this;
}
PopupDataContext* PopupDataContext::SetCloseAction(Action action) {
  onCloseAction = std::move(action);
  return this;
}
PopupDataContext* PopupDataContext::SetUpdateAction(std::function<void(UIPopupView*)> action) {
  onUpdateAction = std::move(action);
  return this;
}
PopupDataContext* PopupDataContext::SetAskToggle(std::string askValue) {
  AskToggleValue = std::move(askValue);
  // Shown even when the value is an empty string, since the flag alone records the request.
  AskToggleShow = true;
  return this;
}
PopupDataContext* PopupDataContext::SetEvolving(bool evolving, std::int32_t rank) {
  isEvolving = evolving;
  // Stored whatever the first argument says, so passing false does not bring the rank back to its
  // initial -1.
  curMonsterRank = rank;
  return this;
}
PopupDataContext* PopupDataContext::SetAttachTemplate(std::string path) {
  attachTemplatePath = std::move(path);
  return this;
}
