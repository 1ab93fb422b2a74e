// tivu_content_check: checks the shipped content and prints one line per fault.
//
//   tivu_content_check [--tables DIR] [--skip RULE]... CONTENT_DIR
//
// Exit code 0 when the content passes, 1 when a rule fails, 2 for a usage error.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/tools/content_check/content_check.h"
#include "app/tools/content_check/game_run.h"

namespace {

// Returns the exit code, so main can end with it directly after any bad argument.
int usage() {
  std::cerr << "usage: tivu_content_check [--tables DIR] [--skip RULE]... CONTENT_DIR\nrules:";
  for (const std::string& rule : content_check::rule_names()) std::cerr << " " << rule;
  std::cerr << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string tables_dir = TIVU_CONTENT_CHECK_TABLES;
  std::string content_dir;
  content_check::Options options;
  const auto& rules = content_check::rule_names();
  for (size_t i = 0; i < args.size(); ++i) {
    // The value must follow as its own argument and is consumed by the ++i. With "--tables" as the
    // last argument this test fails, and the "-" branch below answers with the usage text.
    if (args[i] == "--tables" && i + 1 < args.size()) {
      tables_dir = args[++i];
    } else if (args[i] == "--skip" && i + 1 < args.size()) {
      const std::string rule = args[++i];
      // An unknown name is refused, since otherwise a misspelt rule would appear to be left out
      // while it still ran.
      if (std::find(rules.begin(), rules.end(), rule) == rules.end()) {
        std::cerr << "tivu_content_check: no rule \"" << rule << "\"\n";
        return usage();
      }
      options.skipped.insert(rule);
    } else if (args[i] == "--help" || args[i].starts_with("-") || !content_dir.empty()) {
      return usage();
    } else {
      content_dir = args[i];
    }
  }
  if (content_dir.empty()) return usage();

  content_check::Tables tables;
  // Tables that cannot be loaded count as a usage error (2), which keeps exit code 1 for faults in
  // the content.
  try {
    tables = content_check::load_tables(tables_dir);
  } catch (const std::exception& e) {
    std::cerr << "tivu_content_check: " << e.what() << "\n";
    return 2;
  }
  // These two fields come from the registered classes and not from the tables folder. They are
  // filled after load_tables because its result replaces the whole struct and would wipe them.
  tables.stage_events = content_check::registered_stage_events();
  tables.item_scripts = content_check::registered_item_scripts();
  const content_check::Content content = content_check::load_content(content_dir);
  const content_check::Faults faults = content_check::check(content, tables, options);
  for (const content_check::Fault& fault : faults) std::cout << to_string(fault) << "\n";
  std::cout << faults.size() << (faults.size() == 1 ? " fault" : " faults");
  if (!options.skipped.empty()) {
    std::cout << " (rules left out:";
    for (const std::string& rule : options.skipped) std::cout << " " << rule;
    std::cout << ")";
  }
  std::cout << "\n";
  // Only the reported faults decide the code; leaving rules out does not change it by itself.
  return faults.empty() ? 0 : 1;
}
