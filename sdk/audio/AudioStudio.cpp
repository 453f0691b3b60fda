/*
 * Keeps the catalogue, the loaded banks, the buses and the global parameters of the sound system
 * in one resettable state. A bank is registered first, directly or from its file, and LoadBank
 * then builds event descriptions and buses from that registration. Lookups by path or id search
 * loaded banks only. Once a frame the hook set by Install calls Update, which finishes sample
 * loads and advances the events' instances.
 */
#include "sdk/audio/AudioStudio.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/ResettingState.h"
#include "engine/core/Time.h"
#include "sdk/audio/Bus.h"
#include "sdk/audio/EventDescription.h"
#include "sdk/audio/EventInstance.h"

namespace sdk::audio {
namespace {

// Owns its event descriptions by pointer, so addresses handed out by GetEvent hold while the bank
// is moved or others load, and end when it is unloaded.
struct LoadedBank {
  std::vector<std::unique_ptr<EventDescription>> events;
  std::vector<std::string> buses;
  LoadingState samples = LoadingState::Unloaded;
};

struct StudioState {
  std::map<std::string, BankInfo, std::less<>> registered;
  std::map<std::string, LoadedBank, std::less<>> loaded;  // by bank name
  std::map<std::string, std::unique_ptr<Bus>, std::less<>> buses;
  std::map<std::string, float, std::less<>> globals;
  engine::Vector3 listener;
  double fadeSeconds = 0.3;
  std::filesystem::path bankFolder;
  bool hooked = false;
};

// Fetch the state through this call each time; a reference kept across Engine::Reset would refer
// to forgotten state.
StudioState& S() { return engine::ResettingState<StudioState>(); }

// A stable id text from the path, when the bank gives none.
std::string MakeId(std::string_view path) {
  // std::hash promises equal results only within one run of the program, so these ids are not for
  // storing.
  const std::size_t h = std::hash<std::string_view>{}(path);
  char text[40];
  std::snprintf(text, sizeof text, "{%016zx}", h);
  return text;
}

bool UnderBus(std::string_view eventBus, std::string_view bus) {
  // The root needs its own case because its path already ends in a slash: in "bus:/sfx" the
  // character after "bus:/" is 's', which the test below would refuse.
  if (bus == "bus:/") return true;
  // The slash check keeps siblings apart: "bus:/bgm" covers "bus:/bgm/music" but not "bus:/bgm2".
  return eventBus == bus || (eventBus.size() > bus.size() && eventBus.substr(0, bus.size()) == bus &&
                             eventBus[bus.size()] == '/');
}

// Visits banks in name order, then events in catalogue order, which decides the winner when two
// banks share a path.
template <class Fn>
void ForEachEvent(Fn fn) {
  for (auto& [name, bank] : S().loaded)
    for (auto& e : bank.events) fn(*e);
}

}  // namespace

void AudioStudio::Install() {
  // Engine::Reset drops the hook and this state together.
  if (S().hooked) return;
  S().hooked = true;
  engine::Engine::AddFrameHook(engine::FrameStage::PostLateUpdate,
                               [] { Update(engine::Time::unscaledDeltaTime()); });
}

// Registering a name again replaces the catalogue entry, but a bank already loaded keeps its
// events until it is unloaded and loaded anew.
void AudioStudio::RegisterBank(BankInfo bank) {
  for (EventInfo& e : bank.events)
    if (e.id.empty()) e.id = MakeId(e.path);
  // Copied before the move, since the bank's own name is moved away with it.
  std::string name = bank.name;
  S().registered[name] = std::move(bank);
}

std::optional<BankInfo> AudioStudio::ReadBankFile(std::string_view name, std::string_view bytes) {
  // With exceptions off, bad JSON gives a discarded value, which is no object and fails the next
  // check.
  const nlohmann::json root = nlohmann::json::parse(bytes, nullptr, false);
  if (!root.is_object()) return std::nullopt;
  BankInfo bank;
  bank.name = std::string(name);
  if (auto it = root.find("buses"); it != root.end() && it->is_array()) {
    for (const auto& b : *it)
      if (b.is_string()) bank.buses.push_back(b.get<std::string>());
  }
  if (auto it = root.find("events"); it != root.end() && it->is_array()) {
    for (const auto& e : *it) {
      // One event without a text path rejects the whole bank, whereas buses and parameters that
      // are not text are just skipped.
      if (!e.is_object() || !e.contains("path") || !e["path"].is_string()) return std::nullopt;
      EventInfo info;
      info.path = e["path"].get<std::string>();
      info.bus = e.value("bus", std::string("bus:/"));
      info.lengthSeconds = e.value("length", 0.0f);
      info.is3D = e.value("is3D", false);
      info.isOneshot = e.value("oneshot", false);
      if (auto p = e.find("parameters"); p != e.end() && p->is_array()) {
        for (const auto& name : *p)
          if (name.is_string()) info.parameters.push_back(name.get<std::string>());
      }
      bank.events.push_back(std::move(info));
    }
  }
  return bank;
}

bool AudioStudio::LoadBankMemory(std::string_view name, std::string_view bytes) {
  if (IsBankLoaded(name)) return true;
  if (bytes.empty()) return false;
  std::optional<BankInfo> bank = ReadBankFile(name, bytes);
  if (!bank) return false;
  RegisterBank(std::move(*bank));
  // The bank is registered by now, so LoadBank finds it there and does not turn to the bank folder
  // again.
  return LoadBank(name);
}

void AudioStudio::SetBankFolder(std::filesystem::path folder) { S().bankFolder = std::move(folder); }

std::filesystem::path AudioStudio::BankFolder() { return S().bankFolder; }

bool AudioStudio::LoadBank(std::string_view name) {
  Install();
  StudioState& s = S();
  if (s.loaded.count(name)) return true;
  auto it = s.registered.find(name);
  if (it == s.registered.end()) {
    // A registered bank takes precedence; the folder is tried only for an unknown name.
    if (s.bankFolder.empty()) return false;
    std::ifstream file(s.bankFolder / (std::string(name) + ".bank"), std::ios::binary);
    if (!file) return false;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return LoadBankMemory(name, bytes);
  }
  LoadedBank bank;
  for (const EventInfo& e : it->second.events) bank.events.push_back(std::make_unique<EventDescription>(e));
  bank.buses = it->second.buses;
  // Banks may share a bus. The existing one is kept, so its mute and volume survive the second
  // load.
  for (const std::string& b : bank.buses)
    if (!s.buses.count(b)) s.buses.emplace(b, std::make_unique<Bus>(b));
  s.loaded.emplace(std::string(name), std::move(bank));
  return true;
}

void AudioStudio::UnloadBank(std::string_view name) {
  StudioState& s = S();
  auto it = s.loaded.find(name);
  if (it == s.loaded.end()) return;
  // Instances are stopped while their descriptions still exist; the erase below destroys those.
  for (auto& e : it->second.events)
    for (auto& i : e->getInstanceList()) i->stop(StopMode::Immediate);
  // A copy, because the erase destroys the bank's own list before the loop reads it.
  std::vector<std::string> buses = it->second.buses;
  s.loaded.erase(it);
  // A bus stays while another loaded bank has it.
  for (const std::string& b : buses) {
    bool kept = false;
    for (auto& [other, bank] : s.loaded)
      kept = kept || std::find(bank.buses.begin(), bank.buses.end(), b) != bank.buses.end();
    if (!kept) s.buses.erase(b);
  }
}

bool AudioStudio::IsBankLoaded(std::string_view name) { return S().loaded.count(name) > 0; }

std::vector<std::string> AudioStudio::GetBankList() {
  std::vector<std::string> out;
  for (auto& [name, bank] : S().loaded) out.push_back(name);
  return out;
}

LoadingState AudioStudio::GetBankLoadingState(std::string_view name) {
  return IsBankLoaded(name) ? LoadingState::Loaded : LoadingState::Unloaded;
}

void AudioStudio::LoadBankSampleData(std::string_view name) {
  auto it = S().loaded.find(name);
  // Samples that are already loaded stay so; a repeated request does not set them back to Loading.
  if (it != S().loaded.end() && it->second.samples != LoadingState::Loaded) it->second.samples = LoadingState::Loading;
}

LoadingState AudioStudio::GetBankSampleLoadingState(std::string_view name) {
  auto it = S().loaded.find(name);
  return it == S().loaded.end() ? LoadingState::Error : it->second.samples;
}

EventDescription* AudioStudio::GetEvent(std::string_view path) {
  EventDescription* found = nullptr;
  ForEachEvent([&](EventDescription& e) {
    if (!found && (e.path() == path || e.id() == path)) found = &e;
  });
  return found;
}

std::string AudioStudio::LookupId(std::string_view path) {
  EventDescription* e = GetEvent(path);
  return e ? e->id() : std::string();
}

std::shared_ptr<EventInstance> AudioStudio::CreateInstance(std::string_view pathOrId) {
  EventDescription* e = GetEvent(pathOrId);
  return e ? e->createInstance() : nullptr;
}

Bus* AudioStudio::GetBus(std::string_view path) {
  StudioState& s = S();
  // The root is made on first use, so no bank has to list it.
  if (path == "bus:/" && !s.buses.count(path)) s.buses.emplace("bus:/", std::make_unique<Bus>("bus:/"));
  auto it = s.buses.find(path);
  return it == s.buses.end() ? nullptr : it->second.get();
}

// Climbs one slash at a time: in "bus:/bgm/music" the last slash is at 8, giving "bus:/bgm", whose
// slash at 4 leads to "bus:/". A level with no Bus object is passed over and does not silence the
// path.
bool AudioStudio::IsBusAudible(std::string_view path) {
  std::string_view at = path;
  while (true) {
    if (Bus* bus = GetBus(at); bus && !bus->OpenOnItsOwn()) return false;
    if (at == "bus:/" || at.size() <= 5) return true;
    const std::size_t slash = at.rfind('/');
    at = slash <= 4 ? std::string_view("bus:/") : at.substr(0, slash);
  }
}

void AudioStudio::StopAllEvents(std::string_view busPath, StopMode mode) {
  ForEachEvent([&](EventDescription& e) {
    // The bus named by the event's catalogue entry decides, whether or not a Bus object exists for
    // it.
    if (!UnderBus(e.info().bus, busPath)) return;
    for (auto& i : e.getInstanceList()) i->stop(mode);
  });
}

void AudioStudio::SetParameterByName(std::string_view name, float value) { S().globals[std::string(name)] = value; }

float AudioStudio::GetParameterByName(std::string_view name) {
  auto it = S().globals.find(name);
  return it == S().globals.end() ? 0.0f : it->second;
}

void AudioStudio::SetListenerAttributes(engine::Vector3 position) { S().listener = position; }

engine::Vector3 AudioStudio::listenerPosition() { return S().listener; }

void AudioStudio::SetFadeOutSeconds(double seconds) { S().fadeSeconds = seconds < 0 ? 0 : seconds; }

// Samples requested since the last update become Loaded here, before the instances advance by the
// same step.
void AudioStudio::Update(double seconds) {
  for (auto& [name, bank] : S().loaded)
    if (bank.samples == LoadingState::Loading) bank.samples = LoadingState::Loaded;
  const double fade = S().fadeSeconds;
  ForEachEvent([&](EventDescription& e) { e.Advance(seconds, fade); });
}

}  // namespace sdk::audio
