// Kinds of the kit's notice and strictness modes of its real-name form.
#pragma once

namespace game {

enum class e_DialogType { DEFAULT = 0, REAL_NAME_REGISTER = 1, TIME_LIMIT = 2, LOGIN_RETRY = 4 };

enum class e_DialogStrictType { ForceRealName = 0, Cancelable = 1, NotCancelable = 2, ByApi = 3 };

}  // namespace game
