// Runs the rule groups and drops the faults of the rules left out.
#include "app/tools/content_check/content_check.h"

#include <algorithm>
#include <tuple>

#include "app/tools/content_check/carried_items.h"
#include "app/tools/content_check/dialogue_rules.h"
#include "app/tools/content_check/lock_rules.h"
#include "app/tools/content_check/object_rules.h"
#include "app/tools/content_check/sheet_rules.h"

namespace content_check {

// A line of 0 means the fault belongs to the file as a whole, and the number is left out:
// "README.md:12: [rule] ..." against "STAGE.csv: [rule] ...".
std::string to_string(const Fault& fault) {
  return fault.file + (fault.line > 0 ? ":" + std::to_string(fault.line) : std::string()) + ": [" +
         fault.rule + "] " + fault.what;
}

// The order here is the order of the output. check copies faults by these names, so a fault whose
// rule is missing from the list is dropped without notice.
const std::vector<std::string>& rule_names() {
  static const std::vector<std::string> names = {
      "cells",        "comma",           "blank-line", "header",      "flags",
      "stage-number", "progress-object", "hint-row",   "hint-text",   "wait",
      "block-end",    "key-once",        "inner-key",  "event",       "dialogue-key",
      "object-row",   "object-in-scene", "item-view",  "item-script", "carried-item",
      "lock-code"};
  return names;
}

Faults check(const Content& content, const Tables& tables, const Options& options) {
  auto wanted = [&](const std::string& rule) { return !options.skipped.contains(rule); };
  Faults all;
  check_line_sheets(content, all);
  check_savedata(content, all);
  check_object_rows(content, all);
  check_progress(content, all);
  check_dialogue(content, tables, all);
  check_objects(content, tables, all);
  check_carried_items(content, tables, all);
  // The scene run is skipped before it starts. The other groups run in full, and their unwanted
  // faults are dropped at the end, because one group can report several rules.
  if (options.scene_run && wanted("lock-code")) check_lock_codes(content, all);

  // Rule by rule, each in file and line order.
  std::stable_sort(all.begin(), all.end(), [](const Fault& a, const Fault& b) {
    // The line alone decides within a file, and the stable sort keeps faults of the same line in
    // the order they were found.
    return std::tie(a.file, a.line) < std::tie(b.file, b.line);
  });
  Faults out;
  for (const std::string& rule : rule_names()) {
    if (!wanted(rule)) continue;
    for (const Fault& fault : all)
      if (fault.rule == rule) out.push_back(fault);
  }
  return out;
}

}  // namespace content_check
