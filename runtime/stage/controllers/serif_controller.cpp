// The dialogue: sheet loading, block lookup and queueing, the steps, the commands and the hooks.
#include "runtime/stage/controllers/serif_controller.h"

#include <string_view>

#include "engine/ui/controls/button.h"
#include "frontend/sound/sound_manager.h"
#include "runtime/data/http_csv_loader.h"
#include "runtime/data/main_controller.h"
#include "runtime/data/sheet_text.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/game_hooks.h"

namespace game {

namespace {

constexpr size_t kKeyCell = 0;
constexpr size_t kEventCell = 5;
constexpr size_t kTextCell = 6;
// A shorter row is logged but still played, with its absent cells read as empty.
constexpr size_t kRowCells = 9;
constexpr const char* kNoEvent = "none";
constexpr const char* kTapSound = "serif_tap";

const std::string& cell(const SheetRow& row, size_t column) {
  // Static, so the reference returned for an absent column stays valid after the call.
  static const std::string kEmpty;
  return column < row.size() ? row[column] : kEmpty;
}

bool starts_with(std::string_view text, std::string_view prefix) {
  // `substr` stops at the end of the text, so a text shorter than the prefix compares unequal
  // instead of reading past its end.
  return text.substr(0, prefix.size()) == prefix;
}

// The seconds of a "wait" command; nullopt when what follows "wait" is not a whole number >= 0.
std::optional<int> wait_seconds_of(std::string_view command) {
  // The caller must have checked the "wait" prefix, because `substr` throws on a shorter text.
  // "wait3" hands "3" to the parser.
  std::optional<int> seconds =
      parse_whole_number(command.substr(std::string_view(SerifController::kWaitCommand).size()));
  if (seconds && *seconds < 0) return std::nullopt;
  return seconds;
}

void set_active(const eng::Ref<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* o = object.get()) o->set_active(active);
}

}  // namespace

void SerifController::describe(eng::ClassBuilder<SerifController>& c) {
  c.field("gamecontroller", &SerifController::gamecontroller)
      .field("httpcsvloader", &SerifController::httpcsvloader)
      .field("SerifArea", &SerifController::SerifArea)
      .field("typewriter", &SerifController::typewriter)
      .inject("MoveArea", &SerifController::MoveArea)
      .property("endrowPos", &SerifController::endrowPos)
      .property("isSerifAreaTapEvent", &SerifController::isSerifAreaTapEvent)
      .op("loadSerif", &SerifController::loadSerif)
      .op("CSVLoaded", &SerifController::CSVLoaded)
      .op("SerifEvent", &SerifController::SerifEvent)
      .op("SerifCommonEvent", &SerifController::SerifCommonEvent)
      .op("ShowScript", &SerifController::ShowScript)
      .op("OnClickSerifArea", &SerifController::OnClickSerifArea)
      .op("SerifAreaClose", &SerifController::SerifAreaClose)
      .op("PrepareHidden", &SerifController::PrepareHidden)
      .op("SwitchUI", &SerifController::SwitchUI)
      .op("ReadQueue", &SerifController::ReadQueue)
      .op("WriteQueue", &SerifController::WriteQueue)
      .op("extern_get_stringRow", &SerifController::extern_get_stringRow)
      .op("OnCompleteCoroutine", &SerifController::OnCompleteCoroutine);
}

// Until this has run, the three references are empty and `SetUI` passes over them.
void SerifController::start() {
  UIHeader = engine().find("UI/UIHeader", true);
  Itembox = engine().find("UI/Itembox", true);
  MoveBtns = MoveArea;
}

void SerifController::on_destroy() {
  // The director and the sheet loader may outlive this script, so subscriptions still held are
  // taken back. An empty token means nothing is subscribed.
  if (tap_lock_token_ && gamecontroller)
    gamecontroller->CompleteCoroutineHandler.remove(*tap_lock_token_);
  if (remote_token_ && httpcsvloader) httpcsvloader->CompleteHandler.remove(*remote_token_);
}

// ---- loading

void SerifController::loadSerif(int stage) {
  log().debug("loadSerif === " + std::to_string(stage));
  // Hidden dialogue reads no sheet and binds no tap, but the director is still told that loading
  // is over.
  if (MainController::isSerifMode == SerifMode::Hidden) {
    if (gamecontroller) gamecontroller->CsvLoadFinish();
    return;
  }
  if (MainController::isSerifLoadType == SerifLoadType::Remote) {
    log().debug("セリフ読み込み開始");
    if (!httpcsvloader) {
      log().error("SerifController: no sheet loader for the remote dialogue sheet");
    } else {
      // The handler holds a reference rather than `this`, since the text may arrive after this
      // script is gone.
      eng::Ref<SerifController> self(this);
      remote_token_ =
          httpcsvloader->CompleteHandler.add([self](const std::optional<std::string>& text) {
            SerifController* serif = self.get();
            if (!serif) return;
            // The handler removes itself on the first delivery, so later loads by the same loader
            // do not replace the dialogue.
            if (serif->remote_token_ && serif->httpcsvloader) {
              serif->httpcsvloader->CompleteHandler.remove(*serif->remote_token_);
            }
            serif->remote_token_.reset();
            if (!text)
              serif->log().error("SerifController: the sheet loader delivered no dialogue text");
            // A failed load is parsed as empty text, so the director still gets its
            // `CsvLoadFinish`.
            serif->CSVLoaded(text.value_or(""));
          });
      // The sheet name is shared static state and has to be set before the load starts. The
      // handler is already in place by then, so even an immediate completion reaches it.
      HttpCsvLoader::SHEET_NAME = kSheetName;
      httpcsvloader->CSVLoadStart();
    }
  } else {
    MainController::loadResource(engine());
    const eng::Bundle* bundle = MainController::Instance(engine()).myresources();
    const std::string* text = bundle ? bundle->find(kSheetName) : nullptr;
    if (!text)
      log().error(
          "SerifController: no sheet \"STAGE\" in the resource bundle; every block is empty");
    // A missing sheet leaves no rows, so every later key lookup fails and plays as an empty block.
    res = text ? CSVReader::ParseCSV(*text) : SheetRows();
    if (gamecontroller) gamecontroller->CsvLoadFinish();
  }
  if (eng::Button* tap = TapButton()) {
    eng::Ref<SerifController> self(this);
    tap->on_click.add([self] {
      if (SerifController* serif = self.get()) serif->OnTap();
    });
  }
  isSerifAreaTapEvent = false;
}

void SerifController::CSVLoaded(const std::string& text) {
  res = CSVReader::ParseCSV(text);
  if (gamecontroller) gamecontroller->CsvLoadFinish();
}

// ---- blocks

std::array<int, 2> SerifController::extern_get_stringRow(const std::string& key) {
  // Scans for the key in the first column, then on to the next "終了" or "ステージクリア" row. A key in row
  // 3 with its end in row 6 gives {3, 7}. Without an end row the second value stays 0, which
  // callers treat as an empty block.
  int first = 0;
  int endrow = 0;
  bool inside = false;
  for (size_t i = 0; i < res.size(); ++i) {
    const std::string& head = cell(res[i], kKeyCell);
    if (head == key) {
      first = static_cast<int>(i);
    } else if (!inside) {
      // Rows before the key are passed over, end rows of earlier blocks included.
      continue;
    }
    if (head == kEndCommand || head == kClearCommand) {
      // One past the end row, so that the end row itself is queued and carried out as a command.
      endrow = static_cast<int>(i) + 1;
      break;
    }
    inside = true;
  }
  if (first == 0 && endrow == 0) log().error("CSVに" + key + "が見つかりません");
  return {first, endrow};
}

// Checks the whole block before anything is queued, so a bad "wait" cannot stop a block halfway
// through.
bool SerifController::CheckWaits(int first, int endrow) {
  for (int i = first; i < endrow; ++i) {
    const std::string& head = cell(res[static_cast<size_t>(i)], kKeyCell);
    if (starts_with(head, kWaitCommand) && !wait_seconds_of(head)) {
      log().error("SerifController: row " + std::to_string(i) + " \"" + head +
                  "\" waits for no whole number of seconds; the block plays empty");
      return false;
    }
  }
  return true;
}

void SerifController::SerifEvent(const std::string& key) {
  endrowPos = 0;
  dialogueLines.clear();
  nowposLines.clear();
  eventqueLines.clear();
  // A missing key (logged by the lookup), a block without an end row and a block with a broken
  // "wait" all play as an empty block.
  auto [first, endrow] = extern_get_stringRow(key);
  // Emptying the range still lets the begin event and the first step run; that step finds no rows
  // and finishes with row 0.
  if (endrow > 0 && !CheckWaits(first, endrow)) first = endrow = 0;
  endrowPos = endrow;
  for (int i = first; i < endrow; ++i) {
    const SheetRow& row = res[static_cast<size_t>(i)];
    if (row.size() < kRowCells) {
      log().error("SerifController: row " + std::to_string(i) +
                  " of the dialogue sheet has fewer than nine cells");
    }
    const std::string& head = cell(row, kKeyCell);
    const std::string& event = cell(row, kEventCell);
    nowposLines.push_back(i);
    // The three queues get one entry per row and must stay in step. Commands are recognised by the
    // first cell and queued as text, which is where `ShowScript` looks for them; the event cell of
    // a wait or clear row is not used.
    if (starts_with(head, kWaitCommand)) {
      dialogueLines.push_back(head);
      eventqueLines.push_back(kWaitCommand);
    } else if (head == kClearCommand) {
      dialogueLines.push_back(kClearCommand);
      eventqueLines.push_back("clear");
    } else {
      // An end row keeps its key cell as text and its own event. In other rows the first cell is
      // not shown, so the key row plays its text cell as the first line.
      dialogueLines.push_back(head == kEndCommand ? head : cell(row, kTextCell));
      eventqueLines.push_back(event.empty() ? kNoEvent : event);
    }
  }
  // Raised with the queues filled but no row taken yet, so a listener can still read or replace
  // the lines through `ReadQueue` and `WriteQueue`.
  SerifShowBeginHandler.raise();
  ShowScript();
}

// Queues a single line without an end row, so the step after it finds the queue empty and
// finishes. The begin event is not raised.
void SerifController::SerifCommonEvent(const std::string& text) {
  log().debug(text);
  dialogueLines.clear();
  nowposLines.clear();
  eventqueLines.clear();
  dialogueLines.push_back("<size=20><color=#FFFFFF>" + text + "</color></size>");
  nowposLines.push_back(1);
  eventqueLines.push_back(kNoEvent);
  ShowScript();
}

// ---- steps

void SerifController::OnTap() {
  // Marks the step as a tap; steps taken by `SerifEvent` or `WaitStep` play no sound and set no
  // lock.
  isSerifAreaTapEvent = true;
  ShowScript();
}

void SerifController::OnClickSerifArea() {
  OnTap();
}

void SerifController::ShowScript() {
  if (isSerifAreaTapEvent) {
    SoundManager::Instance(engine()).playSE(kTapSound, 0);
    // Cleared at once, so that a later step without a tap is not taken for one.
    isSerifAreaTapEvent = false;
    if (gamecontroller) {
      // The tap area takes no tap until the director's timer ends.
      if (eng::Button* tap = TapButton()) tap->interactable = false;
      gamecontroller->start_routine(gamecontroller->CoroutineTimer(kTapLockSeconds),
                                    "CoroutineTimer");
      // The token doubles as a guard: while a lock is running, no second handler is added.
      if (!tap_lock_token_) {
        eng::Ref<SerifController> self(this);
        tap_lock_token_ = gamecontroller->CompleteCoroutineHandler.add([self] {
          if (SerifController* serif = self.get()) serif->OnCompleteCoroutine();
        });
      }
    }
  }
  OpenArea();
  // A step during typing only completes the line and takes no row from the queues; the next step
  // goes on.
  if (eng::Typewriter* typer = typewriter.get();
      typer && typer->is_skippable() && typer->is_typing()) {
    typer->skip();
    return;
  }
  if (dialogueLines.empty()) {
    Finish();
    return;
  }
  // A stage script may have replaced the text queue; the other two are read as far as they go.
  const int row = nowposLines.empty() ? 0 : nowposLines.front();
  const std::string text = dialogueLines.front();
  const std::string event = eventqueLines.empty() ? kNoEvent : eventqueLines.front();
  // Entries are copied and removed before any event or command runs, since those may queue another
  // block from inside this call.
  dialogueLines.pop_front();
  if (!nowposLines.empty()) nowposLines.pop_front();
  if (!eventqueLines.empty()) eventqueLines.pop_front();
  SerifShowNowHandler.raise(row);

  if (text == kEndCommand) {
    // The area is closed before the event is sent. An event that starts a new block would
    // otherwise have its freshly opened area closed again.
    Finish();
    SendEvent(event);
  } else if (starts_with(text, kWaitCommand)) {
    // Parsed again because lines set through `WriteQueue` have not passed `CheckWaits`.
    std::optional<int> seconds = wait_seconds_of(text);
    if (!seconds) {
      log().error("SerifController: \"" + text +
                  "\" waits for no whole number of seconds; the block ends");
      Finish();
      return;
    }
    // The area is hidden during the pause; the remaining rows stay queued until `WaitStep` takes
    // the next step, which opens it again.
    SerifAreaClose();
    start_routine(WaitStep(*seconds), "WaitStep");
  } else if (text == kClearCommand) {
    // The scene is tested before the director is told, so nothing that call does can change the
    // answer. In the opening scene the area stays open and "EscapeClearEvent" is not sent. Neither
    // path raises the finish event.
    const bool opening = engine().active_scene_name() == kOpeningScene;
    if (gamecontroller) gamecontroller->OnStageClearEvent();
    if (opening) return;
    SerifAreaClose();
    send_to_game(engine(), "EscapeClearEvent");
  } else {
    if (eng::Typewriter* typer = typewriter.get()) typer->type(text);
    SendEvent(event);
  }
}

eng::Routine SerifController::WaitStep(int seconds) {
  co_await eng::wait_seconds(seconds);
  ShowScript();
}

void SerifController::Finish() {
  // Closing comes first, so a listener that starts the next block from the finish event keeps its
  // area open.
  SerifAreaClose();
  SerifShowCompleteHandler.raise(endrowPos);
}

// Strips the prefix and keeps the text up to a second prefix: "event:a" sends "a", and
// "event:aevent:b" also sends only "a". The placeholder "none" has no prefix and ends here.
void SerifController::SendEvent(const std::string& event) {
  if (!starts_with(event, kEventPrefix)) return;
  std::string op = event.substr(std::string_view(kEventPrefix).size());
  if (size_t second = op.find(kEventPrefix); second != std::string::npos) op.resize(second);
  if (send_to_game(engine(), op) == 0) {
    log().error("SerifController: no script of GAME has the public operation \"" + op +
                "\"; event dropped");
  }
}

void SerifController::OnCompleteCoroutine() {
  if (eng::Button* tap = TapButton()) tap->interactable = true;
  // Unsubscribed after each lock, so that other timers reported through the same director event do
  // not call this; the next tap subscribes again.
  if (tap_lock_token_ && gamecontroller)
    gamecontroller->CompleteCoroutineHandler.remove(*tap_lock_token_);
  tap_lock_token_.reset();
}

// ---- the area

eng::Button* SerifController::TapButton() const {
  // Looked up on each call; the result is null when the area, its child or the button is absent,
  // and callers test for that.
  eng::SceneObject* area = SerifArea.get();
  eng::SceneObject* tap = area ? area->find_child("Tap_area") : nullptr;
  return tap ? tap->get_component<eng::Button>() : nullptr;
}

void SerifController::OpenArea() {
  set_active(SerifArea, true);
  // The header, item bar and move buttons are shown only while the dialogue is closed, so this and
  // `SerifAreaClose` set them opposite to the area.
  SetUI(false);
}

void SerifController::SerifAreaClose() {
  set_active(SerifArea, false);
  SetUI(true);
  send_to_game(engine(), "SerifAreaCloseEvent");
}

void SerifController::PrepareHidden() {
  SetUI(false);
}

void SerifController::SwitchUI(bool active) {
  SetUI(active);
}

void SerifController::SetUI(bool active) {
  set_active(UIHeader, active);
  set_active(Itembox, active);
  set_active(MoveBtns, active);
}

}  // namespace game
