// The content checker: every rule over the shipped content, each fault one line. Rules can be
// left out by name (while content is being written; the CTest run names the ones it leaves out).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/tools/content_check/content.h"
#include "app/tools/content_check/fault.h"

namespace content_check {

// Every rule's name, in the order of checking.
const std::vector<std::string>& rule_names();

struct Options {
  std::set<std::string> skipped;  // rule names left out
  bool scene_run = true;          // false: leave out the rule that runs the scene headless
};

// Checks the content against the tables; faults in file order per rule, rules in order.
Faults check(const Content& content, const Tables& tables, const Options& options = {});

}  // namespace content_check
