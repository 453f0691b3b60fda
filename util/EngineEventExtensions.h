#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "services/PlatformFace.h"
#include "util/UISoundType.h"

// Adds UI listeners that also play UI sounds: the listener runs first, then
// one sound per flag in ascending flag order, each only if an audio manager
// exists when it fires. The listener and its sounds are one subscription;
// the returned token removes it.
class EngineEventExtensions {
 public:
  // Click events without argument. Nothing is added while the app is
  // closing or when `call` is empty; the listener is added whether or not
  // an audio manager exists yet.
  static engine::EventToken AddListener(engine::Event<>& event, std::function<void()> call, UISoundType type);
  // The same with one explicit sound path ("" adds the listener alone).
  static engine::EventToken AddListener(engine::Event<>& event, std::function<void()> call, std::string_view soundPath);
  // The same on a button's click event; nothing is added for a null button.
  static engine::EventToken AddListener(engine::Button* button, std::function<void()> call, UISoundType type);
  static engine::EventToken AddListener(engine::Button* button, std::function<void()> call, std::string_view soundPath);
  // A component's member on a button's click: the member runs only while the
  // component lives (the button is usually the component's own child).
  template <class T>
  static engine::EventToken AddListener(engine::Button* button, T* target, void (T::*action)(), UISoundType type) {
    return AddListener(button, Member(target, action), type);
  }
  template <class T>
  static engine::EventToken AddListener(engine::Button* button, T* target, void (T::*action)(),
                                        std::string_view soundPath) {
    return AddListener(button, Member(target, action), soundPath);
  }
  // The button's click listeners removed first, then the same: for rows
  // wired again on every refresh.
  static engine::EventToken ReplaceListener(engine::Button* button, std::function<void()> call, UISoundType type);
  static engine::EventToken ReplaceListener(engine::Button* button, std::function<void()> call,
                                            std::string_view soundPath);

  // Events with one argument. For bool events the sounds play only for a
  // true value (flags 1 to 32; SelectTab has no sound here); for other
  // argument types the flags are ignored.
  template <class T>
  static engine::EventToken AddListener(engine::Event<T>& event, std::function<void(T)> call, UISoundType type) {
    if constexpr (std::is_same_v<T, bool>) {
      return event.Add([call = std::move(call), type](bool value) {
        if (call) call(value);
        if (value) PlayTyped(type);
      });
    } else {
      (void)type;
      return event.Add([call = std::move(call)](T value) {
        if (call) call(value);
      });
    }
  }

  // Plays the sounds of the plain family for each flag now, for sounds
  // that go with no listener (the one source of the UI sound paths).
  static void Play(UISoundType type);

  // The sound paths, by flag, of the two families (0 when none).
  static const char* PlainSoundPath(UISoundType flag);
  static const char* TypedSoundPath(UISoundType flag);

 private:
  template <class T>
  static std::function<void()> Member(T* target, void (T::*action)()) {
    return [self = engine::Ref<T>(target), action] {
      if (T* t = self.Get()) (t->*action)();
    };
  }
  static void PlayTyped(UISoundType type);
};
