// Command-line parsing.
#include "app/options.h"

namespace tivu {

// One literal built from adjacent string pieces. run_command_line prints it to stderr after an
// error and to stdout for --help, so it ends with its own newline.
const char* usage_text() {
  return "usage: tivu [--headless] [--data-dir DIR] [--assets-dir DIR] [--scene NAME] [--play FILE]\n"
         "            [--region CODE]\n"
         "  --headless        no window, even with a display\n"
         "  --data-dir DIR    persistent data folder (default: $XDG_DATA_HOME/tivu or\n"
         "                    ~/.local/share/tivu)\n"
         "  --assets-dir DIR  streaming-assets folder with the bundles (default: the build's)\n"
         "  --scene NAME      first scene (default: Boot, or the demo scene without it)\n"
         "  --play FILE       run a play script, print \"N passed, N failed\" and exit\n"
         "  --region CODE     the device region (default: $TIVU_REGION, else JP); CN brings the\n"
         "                    anti-addiction kit, with a local stand-in of its service\n";
}

// Walks the arguments left to right and stops at the first mistake. An option given twice keeps
// its last value.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> std::optional<std::string> {
      // An empty value is refused like a missing one. The text itself is not looked at, so "--play
      // --headless" takes "--headless" as the script's path.
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      // Moves the loop's own index onto the value, so the loop's ++i then steps past it: with
      // "--scene Demo --headless", i goes from 0 to 1 here and to 2 in the loop.
      return args[++i];
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after --help, so a later mistake still makes the whole parse fail.
      options.help = true;
    } else if (arg == "--data-dir" || arg == "--assets-dir" || arg == "--scene" || arg == "--play" ||
               arg == "--region") {
      std::optional<std::string> v = value();
      if (!v) return std::nullopt;
      // The last else stands for --play because the condition above lets in just these five names.
      // A new option with a value has to be added in both places.
      if (arg == "--data-dir") options.data_dir = *v;
      else if (arg == "--assets-dir") options.assets_dir = *v;
      else if (arg == "--scene") options.scene = *v;
      else if (arg == "--region") options.region = *v;
      else options.play = *v;
    } else {
      error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace tivu
