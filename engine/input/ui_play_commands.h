// Play-script commands of the pointer and drawing layers:
//   tap PATH             presses the centre of the object through the real hit test, steps a
//                        frame, releases there and steps again; reports what the press hit and
//                        reached and what the release clicked (it replaces the plain "tap")
//   drag PATH DX DY      presses the centre, moves by (DX, DY) canvas units over 10 frames,
//                        releases, and reports the hit (past the drag threshold it never clicks)
//   screenshot FILE.png  paints the scene off screen into the file and prints its path
//   expect text PATH TEXT  the object's text (tags removed) is TEXT
//   expect sprite PATH NAME  the object's image draws the picture NAME ("none": no picture)
//   expect scale PATH X Y  the object's local scale is (X, Y)
#pragma once

namespace eng {

class PlayCommands;

void add_ui_play_commands(PlayCommands& commands);

}  // namespace eng
