// Every code lock's answer can be entered on its panel: the shipped scene is run headless, each
// lock window is woken on its own, its pictures load, and its positions are pressed as a player
// would until the entry equals the answer ("lock-code").
#pragma once

#include "app/tools/content_check/content.h"
#include "app/tools/content_check/fault.h"

namespace content_check {

void check_lock_codes(const Content& content, Faults& out);

}  // namespace content_check
