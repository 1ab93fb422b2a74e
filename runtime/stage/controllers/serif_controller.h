// `SerifController`: the dialogue of the stage scene (and of the opening scene). It reads the
// dialogue sheet "STAGE", plays a block of lines found by its key with the typewriter, one line
// per tap, carries out the sheet's commands ("終了", "ステージクリア", "wait" N), calls the stage
// events named in the sheet on "GAME" and raises the begin, line and finish events that the
// director relays to the stage script.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/controls/typewriter.h"
#include "runtime/data/csv_reader.h"

namespace eng {
class Button;
}

namespace game {

class GameController;
class HttpCsvLoader;

class SerifController : public eng::Behaviour {
  ENGINE_CLASS(SerifController, eng::Behaviour)

 public:
  using OnSerifShowBeginDelegate = eng::Event<>;
  using OnSerifShowNowDelegate = eng::Event<int>;
  using OnSerifShowCompleteDelegate = eng::Event<int>;

  static constexpr const char* kSheetName = "STAGE";
  static constexpr const char* kEndCommand = "終了";
  static constexpr const char* kClearCommand = "ステージクリア";
  static constexpr const char* kWaitCommand = "wait";
  static constexpr const char* kEventPrefix = "event:";
  static constexpr const char* kOpeningScene = "OpeningScene";
  // Taps on the dialogue are at least this far apart.
  static constexpr float kTapLockSeconds = 0.2f;

  SerifController() = default;
  static void describe(eng::ClassBuilder<SerifController>& c);

  // ---- set in the scene
  eng::Ref<GameController> gamecontroller;
  // The sheet loader of the remote source.
  eng::Ref<HttpCsvLoader> httpcsvloader;
  // The dialogue panel with the typewriter's text and the child "Tap_area" (a button).
  eng::Ref<eng::SceneObject> SerifArea;
  // The typewriter on the dialogue text.
  eng::Ref<eng::Typewriter> typewriter;

  // ---- injected under `MoveArea`
  eng::Ref<eng::SceneObject> MoveArea;

  // ---- found at the first frame: "UI"/"UIHeader", "UI"/"Itembox", and `MoveArea` again
  eng::Ref<eng::SceneObject> UIHeader;
  eng::Ref<eng::SceneObject> Itembox;
  eng::Ref<eng::SceneObject> MoveBtns;

  // ---- state
  SheetRows res;
  // One entry each per queued row: the text or command, the row number, the event.
  std::deque<std::string> dialogueLines;
  std::deque<int> nowposLines;
  std::deque<std::string> eventqueLines;
  // The current step comes from a tap.
  bool isSerifAreaTapEvent = false;
  // The finishing row of the current block: its end row + 1; 0 when the block is empty.
  int endrowPos = 0;

  OnSerifShowBeginDelegate SerifShowBeginHandler;
  OnSerifShowNowDelegate SerifShowNowHandler;
  OnSerifShowCompleteDelegate SerifShowCompleteHandler;

  // Reads the whole sheet (the number is only logged) and binds the tap on "Tap_area".
  void loadSerif(int stage);
  // Parses the sheet text of the remote source and reports it to the director.
  void CSVLoaded(const std::string& text);
  // Queues the block of `key` and takes its first step.
  void SerifEvent(const std::string& key);
  // Shows one free line in white at size 20.
  void SerifCommonEvent(const std::string& text);
  // One step: finish the typing line, or act on the next queued row.
  void ShowScript();
  // A tap on the dialogue, for buttons bound in the scene.
  void OnClickSerifArea();
  void SerifAreaClose();
  // Hides the header, the item bar and the move buttons.
  void PrepareHidden();
  void SwitchUI(bool active);
  std::deque<std::string> ReadQueue() const { return dialogueLines; }
  void WriteQueue(std::deque<std::string> lines) { dialogueLines = std::move(lines); }
  // The block of `key`: {its first row, its end row + 1}; {0, 0} when the key is missing.
  std::array<int, 2> extern_get_stringRow(const std::string& key);
  // End of the tap lock.
  void OnCompleteCoroutine();

 protected:
  void start() override;
  void on_destroy() override;

 private:
  void OnTap();
  void OpenArea();
  void SetUI(bool active);
  void Finish();
  // Sends the operation named in an "event:" cell to "GAME"; other cells send nothing.
  void SendEvent(const std::string& event);
  // False (logged) when a "wait" row of the block has no whole number of seconds.
  bool CheckWaits(int first, int endrow);
  eng::Routine WaitStep(int seconds);
  eng::Button* TapButton() const;

  std::optional<int> tap_lock_token_;
  std::optional<int> remote_token_;
};

}  // namespace game
