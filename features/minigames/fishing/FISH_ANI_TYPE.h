#pragma once

// The animations of a fish, indexing MirelFishActor::m_StrAni.
enum class FISH_ANI_TYPE { Swim = 0, Jump = 1, Splash = 2, Struggling = 3, Jump_high = 4, MAX = 5 };
