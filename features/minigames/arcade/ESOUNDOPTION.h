#pragma once

// Options of the arcade sound (declared, not used).
enum class ESOUNDOPTION { eSOUND_MAX_LIST = 20 };
