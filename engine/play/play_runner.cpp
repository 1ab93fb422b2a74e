// Play-script runner.
#include "engine/play/play_runner.h"

#include <sstream>

#include "engine/assets/atomic_file.h"
#include "engine/play/play_commands.h"

namespace eng {

namespace {
std::string trim(const std::string& s) {
  size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  size_t last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

std::vector<std::string> split_words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The text after the first `count` words.
std::string after_words(const std::string& line, size_t count) {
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
  PlayCommands& commands = engine_.service<PlayCommands>();
  PlaySummary summary;
  std::istringstream in(text);
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> words = split_words(line);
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
        outcome = PlayOutcome::failure(std::string("exception: ") + e.what());
      }
    }
    if (!outcome.ok) {
      ++summary.failed;
      out_ << "line " << number << ": " << line << ": " << outcome.reason << "\n";
    } else if (command->check) {
      ++summary.passed;
    }
  }
  out_ << summary.passed << " passed, " << summary.failed << " failed" << std::endl;
  return summary;
}

std::optional<PlaySummary> PlayRunner::run_file(const std::filesystem::path& file) {
  std::optional<std::string> text = read_file(file);
  if (!text) {
    out_ << "cannot read the play script " << file.string() << std::endl;
    return std::nullopt;
  }
  return run(*text);
}

}  // namespace eng
