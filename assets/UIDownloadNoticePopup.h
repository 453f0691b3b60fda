#pragma once

#include "engine/core/Behaviour.h"

// A component that download notice templates carry. It holds nothing and
// does nothing, at start or in any frame.
class UIDownloadNoticePopup : public engine::Behaviour {};
