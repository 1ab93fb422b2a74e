// No stage ends with an item carried that no stage-start restore gives back, unless the content
// README lists the loss as meant ("carried-item"). The README's form:
//
//   ## Items lost between stages
//
//   | stage | item | why |
//   |---|---|---|
//   | 3 | item_axe | the axe stays in the firewood space; stage 4 needs it no more |
//
// "stage" is the stage at whose end the item is carried (1 to 12).
#pragma once

#include <map>
#include <set>
#include <string>

#include "app/tools/content_check/content.h"
#include "app/tools/content_check/fault.h"

namespace content_check {

inline constexpr const char* kLostItemsHeading = "## Items lost between stages";

struct MeantLoss {
  int stage = 0;
  std::string item;
  int line = 0;  // in the README
};

// The README's table; malformed rows are faults.
std::vector<MeantLoss> meant_losses(const Content& content, Faults& out);

void check_carried_items(const Content& content, const Tables& tables, Faults& out);

}  // namespace content_check
