// The typed preferences file's play commands.
#include "vennix/prefs/x_player_prefs_play_commands.h"

#include <optional>
#include <string>

#include "engine/play/play_commands.h"
#include "vennix/prefs/x_player_prefs.h"

namespace vennix {

namespace {

// Lets play scripts store and check whole-number preferences. A shared strict parser turns the
// text argument into an int32_t, and both commands answer with their usage line when it yields
// nothing or the argument count is not two. Only the storing command calls Init and Save; the
// checking one reads what is held at that moment.
std::optional<int32_t> whole_number(const std::string& text) {
  try {
    size_t used = 0;
    long value = std::stol(text, &used);
    // stol stops at the first character it cannot use: "12x" gives 12 with used 2 of 3, and is
    // refused. The range test matters where long has 64 bits.
    if (used != text.size() || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

eng::PlayOutcome set_xpref(eng::PlayCall& call) {
  std::optional<int32_t> value = call.args.size() == 2 ? whole_number(call.args[1]) : std::nullopt;
  if (!value) return eng::PlayOutcome::failure("usage: xpref KEY N");
  XPlayerPrefs::Init(call.engine);
  XPlayerPrefs::SetInt(call.engine, call.args[0], *value);
  XPlayerPrefs::Save(call.engine);
  return eng::PlayOutcome::pass();
}

eng::PlayOutcome expect_xpref(eng::PlayCall& call) {
  std::optional<int32_t> want = call.args.size() == 2 ? whole_number(call.args[1]) : std::nullopt;
  if (!want) return eng::PlayOutcome::failure("usage: expect xpref KEY N");
  // Without this test a missing key would read as the default 0 and satisfy an expected 0.
  if (!XPlayerPrefs::HasKey(call.engine, call.args[0])) {
    return eng::PlayOutcome::failure("no typed preference \"" + call.args[0] + "\"");
  }
  const int32_t have = XPlayerPrefs::GetInt(call.engine, call.args[0], 0);
  if (have == *want) return eng::PlayOutcome::pass();
  return eng::PlayOutcome::failure("\"" + call.args[0] + "\" is " + std::to_string(have));
}

}  // namespace

void add_xpref_play_commands(eng::PlayCommands& commands) {
  commands.add("xpref", "xpref KEY N", set_xpref);
  commands.add("expect xpref", "expect xpref KEY N", expect_xpref, true);
}

}  // namespace vennix
