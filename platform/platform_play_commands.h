// Play-script commands of the Android stand-in:
//   advert shown FRAMES   the next advert covers the game for FRAMES frames ("SEND_GAME_PAUSE" at
//                         once, then the close and "SEND_GAME_LIVE")
//   advert failed         the next advert cannot be shown
#pragma once

namespace eng {
class PlayCommands;
}

namespace platform {

void add_platform_play_commands(eng::PlayCommands& commands);

}  // namespace platform
