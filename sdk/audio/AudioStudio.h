#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "sdk/audio/AudioTypes.h"

namespace sdk::audio {

class Bus;
class EventDescription;
class EventInstance;

// The audio middleware as the headless build has it: nothing is heard, but
// banks, events, instances, parameters and buses keep real state, so the
// sound code above runs and is tested. What a bank holds is told to the
// stand-in (RegisterBank), as the bank file would tell the middleware;
// loading a bank makes its events and buses resolve. Unknown paths do not
// resolve. Instances advance once per frame (PostLateUpdate) on real time.
// Engine::Reset unloads everything and forgets the registrations.
class AudioStudio {
 public:
  static void RegisterBank(BankInfo bank);

  // A bank file is a JSON catalogue of what the bank holds:
  //   {"events": [{"path": "event:/ui/click", "bus": "bus:/sfx/effect",
  //                "length": 0.4, "is3D": false, "oneshot": true,
  //                "parameters": ["Hour"]}], "buses": ["bus:/sfx"]}
  // Nothing when the bytes are not one.
  static std::optional<BankInfo> ReadBankFile(std::string_view name, std::string_view bytes);
  // Loads a bank from its file's bytes; false (nothing loaded) when they
  // are empty or no catalogue.
  static bool LoadBankMemory(std::string_view name, std::string_view bytes);
  // Where LoadBank finds "{name}.bank" for a bank nobody registered.
  static void SetBankFolder(std::filesystem::path folder);
  static std::filesystem::path BankFolder();

  // False (and nothing loaded) for a bank that was not registered; loading
  // a loaded bank again is a success that changes nothing.
  static bool LoadBank(std::string_view name);
  // Its events' instances stop at once and turn invalid.
  static void UnloadBank(std::string_view name);
  static bool IsBankLoaded(std::string_view name);
  static std::vector<std::string> GetBankList();
  static LoadingState GetBankLoadingState(std::string_view name);
  // A loaded bank's sample data: Loading from the request until the next
  // update, then Loaded. Unloaded before any request; Error for a bank
  // that is not loaded.
  static void LoadBankSampleData(std::string_view name);
  static LoadingState GetBankSampleLoadingState(std::string_view name);

  // Null when no loaded bank has it.
  static EventDescription* GetEvent(std::string_view path);
  // The id of an event path, or empty.
  static std::string LookupId(std::string_view path);
  // Null for an unknown path (by path or id).
  static std::shared_ptr<EventInstance> CreateInstance(std::string_view pathOrId);
  // "bus:/" always resolves; others when a loaded bank has them.
  static Bus* GetBus(std::string_view path);
  // The bus and every bus above it ("bus:/a/b" -> "bus:/a" -> "bus:/") heard.
  static bool IsBusAudible(std::string_view path);
  // Stops every instance that plays on the bus or below it.
  static void StopAllEvents(std::string_view busPath, StopMode mode);

  // Global parameters; unknown ones are kept when set.
  static void SetParameterByName(std::string_view name, float value);
  static float GetParameterByName(std::string_view name);
  static void SetListenerAttributes(engine::Vector3 position);
  static engine::Vector3 listenerPosition();

  // How long a fade-out stop takes (default 0.3 s).
  static void SetFadeOutSeconds(double seconds);
  // One update by `seconds` of real time (the frame hook calls it).
  static void Update(double seconds);
  static void Install();
};

}  // namespace sdk::audio
