// The stand-in's play commands.
#include "platform/platform_play_commands.h"

#include <string>

#include "engine/play/play_commands.h"
#include "platform/android_side.h"

namespace platform {

namespace {

// Lets a play script choose how the next advert show ends, by handing a scripted answer to the
// Android side found among the engine's services. The service is looked up before the arguments
// are read, so a run without it fails with that message even when the usage is wrong too.
eng::PlayOutcome advert(eng::PlayCall& call) {
  const char* usage = "usage: advert shown FRAMES | advert failed";
  AndroidSide* side = call.engine.find_service<AndroidSide>();
  if (!side) return eng::PlayOutcome::failure("no Android side in this run");
  if (call.args.size() == 1 && call.args[0] == "failed") {
    side->script_ad_answer(AdAnswer::failed());
    return eng::PlayOutcome::pass();
  }
  if (call.args.size() != 2 || call.args[0] != "shown") return eng::PlayOutcome::failure(usage);
  size_t used = 0;
  int frames = 0;
  try {
    frames = std::stoi(call.args[1], &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // The whole argument must be a number: "12x" parses as 12 with used 2 against size 3 and is
  // refused. An empty argument passes the size test with 0 == 0, but frames is still 0 and fails
  // the second one.
  if (used != call.args[1].size() || frames < 1) return eng::PlayOutcome::failure(usage);
  side->script_ad_answer(AdAnswer::shown(frames));
  return eng::PlayOutcome::pass();
}

}  // namespace

void add_platform_play_commands(eng::PlayCommands& commands) {
  commands.add("advert", "advert shown FRAMES | advert failed", advert);
}

}  // namespace platform
