// Play-script runner.
#include "engine/play/play_runner.h"

#include <sstream>

#include "engine/assets/atomic_file.h"
#include "engine/core/text.h"
#include "engine/play/play_commands.h"

namespace eng {

namespace {
// Plays a script line by line: each line is trimmed, split into words, matched to a command by its
// first words and run, and the outcome is counted. An include line re-enters the same loop one
// level deeper with the same summary, so nested counts add up in a single total. Includes resolve
// against the base folder, which run_file therefore sets before it calls run.
std::string trim(const std::string& s) { return std::string(trim_blanks(s)); }

std::vector<std::string> split_words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The text after the first `count` words.
std::string after_words(const std::string& line, size_t count) {
  // Each round skips blanks, then a word. For "expect log hi there" and a count of 2, pos goes 0,
  // 6, 7, 10, and the trimmed rest is "hi there". A line that ends with the counted words gives an
  // empty string.
  size_t pos = 0;
  for (size_t i = 0; i < count; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return {};
  }
  return trim(line.substr(pos));
}
}  // namespace

PlaySummary PlayRunner::run(const std::string& text) {
  PlaySummary summary;
  run_lines(text, "", 0, summary);
  out_ << summary.passed << " passed, " << summary.failed << " failed" << std::endl;
  return summary;
}

// "include FILE" plays another script in place, its path taken from the folder of the script
// given to run_file (so nested includes name their files the same way); failures inside it are
// prefixed with its file name.
void PlayRunner::run_include(const std::string& name, int depth, PlaySummary& summary,
                             std::string& reason) {
  constexpr int kMaxDepth = 8;
  // The outermost script has depth 0, so includes work from depths 0 to 7 and are refused at 8.
  // This also ends a script that includes itself.
  if (depth >= kMaxDepth) {
    reason = "includes nest deeper than " + std::to_string(kMaxDepth);
    return;
  }
  std::filesystem::path file = base_dir_ / name;
  std::optional<std::string> text = read_file(file);
  if (!text) {
    reason = "cannot read the play script " + file.string();
    return;
  }
  // `reason` stays empty here: failures inside the included script are already counted, so the
  // include line must not add another.
  run_lines(*text, name, depth + 1, summary);
}

void PlayRunner::run_lines(const std::string& text, const std::string& label, int depth,
                           PlaySummary& summary) {
  PlayCommands& commands = engine_.service<PlayCommands>();
  const std::string where = label.empty() ? "" : label + " ";
  std::istringstream in(text);
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    // Counted before blank and comment lines are skipped, so reported numbers match the script's
    // own lines.
    ++number;
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> words = split_words(line);
    // Handled ahead of the table lookup, so a command registered as "include" would not be
    // reached.
    if (words[0] == "include") {
      std::string reason = words.size() == 2 ? "" : "usage: include FILE";
      if (reason.empty()) run_include(words[1], depth, summary, reason);
      if (!reason.empty()) {
        ++summary.failed;
        out_ << where << "line " << number << ": " << line << ": " << reason << "\n";
      }
      continue;
    }
    size_t used = 0;
    const PlayCommands::Command* command = commands.find(words, used);
    PlayOutcome outcome;
    if (!command) {
      outcome = PlayOutcome::failure("unknown command");
    } else {
      PlayCall call{engine_, out_, number, {words.begin() + used, words.end()}, after_words(line, used)};
      try {
        outcome = command->handler(call);
      } catch (const std::exception& e) {
        // A throwing handler only fails its own line; the lines after it still run.
        outcome = PlayOutcome::failure(std::string("exception: ") + e.what());
      }
    }
    if (!outcome.ok) {
      ++summary.failed;
      out_ << where << "line " << number << ": " << line << ": " << outcome.reason << "\n";
    } else if (command->check) {
      // `command` is not null here, because an unknown command has already produced a failed
      // outcome.
      ++summary.passed;
    }
  }
}

std::optional<PlaySummary> PlayRunner::run_file(const std::filesystem::path& file) {
  std::optional<std::string> text = read_file(file);
  if (!text) {
    out_ << "cannot read the play script " << file.string() << std::endl;
    return std::nullopt;
  }
  base_dir_ = file.parent_path();
  return run(*text);
}

}  // namespace eng
