#include "sdk/audio/StudioListener.h"

#include "engine/core/Transform.h"
#include "sdk/audio/AudioStudio.h"

namespace sdk::audio {

void StudioListener::OnEnable() { AudioStudio::SetListenerAttributes(transform()->position()); }

void StudioListener::LateUpdate() { AudioStudio::SetListenerAttributes(transform()->position()); }

}  // namespace sdk::audio
