// Loading and saving the typed preferences on the application's notices.
#include "vennix/prefs/x_player_prefs_app_listener.h"

#include "vennix/prefs/x_player_prefs.h"

namespace vennix {

// Ties the typed preferences to the application's life: they are loaded at start and again
// whenever Init is called, and saved on quit, on NormalSave and on some focus losses.
void XPlayerPrefsAppListener::Init() {
  XPlayerPrefs::Init(engine());
}

void XPlayerPrefsAppListener::NormalSave() {
  XPlayerPrefs::Save(engine());
}

void XPlayerPrefsAppListener::start() {
  engine().keep_across_loads(object());
  XPlayerPrefs::Init(engine());
}

void XPlayerPrefsAppListener::on_application_quit() {
  XPlayerPrefs::Save(engine());
}

void XPlayerPrefsAppListener::on_application_pause(bool paused) {
  isPause = paused;
}

void XPlayerPrefsAppListener::on_application_focus(bool focused) {
  isFocus = focused;
  // Pause must have been noted first, so losing focus while the application keeps running saves
  // nothing.
  if (!focused && isPause) XPlayerPrefs::Save(engine());
}

}  // namespace vennix
