/*
 * Writes texts to UI components and keeps, per component instance id, the string key, the composed
 * text and the format arguments behind it. The setters fill a record, store it and then show
 * either its key or its value, depending on one global flag. SwitchKeyText and RefreshKeyText work
 * later from the stored record, so they do nothing for a component that has none.
 */
#include "ui/framework/MirelTextManager.h"

#include "data/strings/GameStringData.h"
#include "engine/core/Engine.h"
#include "ui/framework/UIHorizontalScrollText.h"

namespace {

struct State {
  bool showTextKey = false;
  std::map<int, MirelTextManager::TextItem> records;
};

// The reset handler is registered once, on the first call. A reset replaces the whole state, which
// drops every record and turns key display off, so pointers obtained from Find do not outlive it.
State& state() {
  static State s;
  static const int reset = engine::Engine::AddResetHandler([] { s = State(); });
  (void)reset;
  return s;
}

// The result has three arguments in every case; an unset one becomes an empty string, so {0} to
// {2} each have something to format.
std::vector<CompositeFormat::Arg> ArgsOf(const MirelTextManager::TextItem& item) {
  auto value = [](const MirelTextManager::OptArg& a) { return a ? *a : CompositeFormat::Arg(std::string()); };
  return {value(item._arg0), value(item._arg1), value(item._arg2)};
}

}  // namespace

bool MirelTextManager::ShowTextKey() { return state().showTextKey; }
// Changing the flag redraws nothing. Texts already on screen keep their form until they are
// written, switched or refreshed again.
void MirelTextManager::SetShowTextKey(bool value) { state().showTextKey = value; }

std::string MirelTextManager::Compose(const std::string& text, const TextItem& item) {
  return CompositeFormat::Format(text, ArgsOf(item));
}

// An item with an empty key shows its value even in key mode, so plain texts do not turn blank.
// The returned reference points into the item.
const std::string& MirelTextManager::Shown(const TextItem& item) {
  return state().showTextKey && !item._key.empty() ? item._key : item._value;
}

// Only records the text; the target itself is not written, which lets it take any engine object.
void MirelTextManager::SetObjectStringKey(const engine::Object* target, const std::string& key, const std::string& text,
                                          OptArg arg0, OptArg arg1, OptArg arg2) {
  if (!target) return;
  state().records[target->GetInstanceID()] = TextItem{key, text, std::move(arg0), std::move(arg1), std::move(arg2)};
}

const MirelTextManager::TextItem* MirelTextManager::Find(const engine::Object* target) {
  if (!target) return nullptr;
  auto it = state().records.find(target->GetInstanceID());
  return it == state().records.end() ? nullptr : &it->second;
}

void MirelTextManager::SetTextByStringKey(engine::TextBase* target, const std::string& key, OptArg arg0, OptArg arg1,
                                          OptArg arg2) {
  if (!target) return;
  TextItem item{key, std::string(), std::move(arg0), std::move(arg1), std::move(arg2)};
  if (!key.empty()) item._value = Compose(GameStringData::Find2(NullableString(key)), item);
  // The value was composed before the move, as composing reads the arguments still held in item.
  // The reference then points at the map's copy, replacing any earlier record of this target.
  TextItem& stored = state().records[target->GetInstanceID()] = std::move(item);
  target->SetText(Shown(stored));
}

void MirelTextManager::SetTextByStringCacheKey(engine::Text* target, const std::string& key, OptArg arg0, OptArg arg1,
                                               OptArg arg2) {
  if (!target) return;
  TextItem item{key, std::string(), std::move(arg0), std::move(arg1), std::move(arg2)};
  if (!key.empty()) item._value = Compose(GameStringData::FindByCache(NullableString(key)), item);
  TextItem& stored = state().records[target->GetInstanceID()] = std::move(item);
  target->SetText(Shown(stored));
}

// The text is stored as given, without lookup or formatting, and the record holds no arguments.
void MirelTextManager::SetTextByText(engine::TextBase* target, const std::string& key, const std::string& text) {
  if (!target) return;
  TextItem& stored = state().records[target->GetInstanceID()] = TextItem{key, text, {}, {}, {}};
  target->SetText(Shown(stored));
}

void MirelTextManager::SetTextByText(UIHorizontalScrollText* target, const std::string& key, const std::string& text) {
  if (!target) return;
  TextItem& stored = state().records[target->GetInstanceID()] = TextItem{key, text, {}, {}, {}};
  target->SetText(Shown(stored));
}

// Follows showKey alone and leaves the global flag untouched, so one component can differ from the
// rest.
void MirelTextManager::SwitchKeyText(engine::Text* target, bool showKey) {
  const TextItem* item = Find(target);
  if (!item) return;
  target->SetText(showKey && !item->_key.empty() ? item->_key : item->_value);
}

void MirelTextManager::RefreshKeyText(engine::Text* target) {
  if (!target) return;
  auto it = state().records.find(target->GetInstanceID());
  if (it == state().records.end() || it->second._key.empty()) return;
  const std::string text = GameStringData::Find2(NullableString(it->second._key));
  // A lookup that reports a miss leaves both the record and the shown text as they were, instead
  // of replacing a good text with the miss marker.
  if (text.find(GameStringData::kMissPrefix) != std::string::npos) return;
  it->second._value = Compose(text, it->second);
  target->SetText(Shown(it->second));
}
