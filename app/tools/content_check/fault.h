// One fault the content checker finds: where it is (file and line), the rule it breaks and what
// is wrong, printed as "<file>:<line>: [<rule>] <what>".
#pragma once

#include <string>
#include <vector>

namespace content_check {

struct Fault {
  std::string file;  // path below the content folder's parent ("content/sheets/STAGE.csv")
  int line = 0;      // 1-based; 0 when the fault belongs to the whole file
  std::string rule;
  std::string what;
};

using Faults = std::vector<Fault>;

std::string to_string(const Fault& fault);

}  // namespace content_check
