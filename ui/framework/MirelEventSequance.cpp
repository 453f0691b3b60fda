/*
 * Fills in one queue entry from the arguments of Play.
 */
#include "ui/framework/MirelEventSequance.h"

#include "ui/framework/MirelEventSequanceManager.h"

// ShowSec includes the delay because ManualUpdate counts both down together: 2.5 s shown after a
// 0.5 s delay is stored as 3.0.
MirelEventSequance::MirelEventSequance(std::int32_t seqKey, std::int32_t subKey, float showSec, Callback onStart,
                                       Callback onFinish, float showDelaySec)
    : SeqKey(seqKey),
      SubKey(subKey),
      HashKey(MirelEventSequanceManager::GenerateHashKey(seqKey, subKey)),
      ShowSec(showSec + showDelaySec),
      ShowDelaySec(showDelaySec),
      OnStartEvent(std::move(onStart)),
      OnFinishEvent(std::move(onFinish)),
      Param{seqKey, subKey, HashKey} {}
