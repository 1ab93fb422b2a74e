// The hint window: the hint sheet, the view of the current step, the tabs and the unlocks.
#include "runtime/stage/controllers/hint_controller.h"

#include <map>

#include "frontend/scenes/stage_manager.h"
#include "frontend/ui/utilitie.h"
#include "runtime/data/http_csv_loader.h"
#include "runtime/data/main_controller.h"
#include "runtime/data/query_manager.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/stage_number.h"

namespace game {

namespace {

// Builds and drives the hint window. HintLoad takes the sheet from the resource bundle or the
// remote loader, PrepareCheck polls until it is marked ready, and CsVHintLoadedMake fills the view
// from the row of the player's current step and reports to the director. Init then sets panels and
// covers from the stored unlock flags. An unlock tap travels through RewardCall, the advert event
// and a main-queue post to Unlock, which stores the flag; isHintReward, isKotaeReward and hint_no
// carry the choice across that gap.
constexpr size_t kLabelCell = 0;
constexpr size_t kHintCell = 1;
constexpr size_t kPictureCell = 2;
constexpr size_t kAnswerTextCell = 3;

// Lets short rows read as empty cells: in a row of two cells, column 2 gives "". The empty string
// is static because the function returns a reference.
const std::string& cell(const SheetRow& row, size_t column) {
  static const std::string kEmpty;
  return column < row.size() ? row[column] : kEmpty;
}

void set_active(const eng::Ref<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* o = object.get()) o->set_active(active);
}

// Switches the whole object that carries the component, so hiding a button or image also hides its
// children.
template <typename C>
void set_active(const eng::Ref<C>& component, bool active) {
  if (C* c = component.get()) c->object().set_active(active);
}

const char* result_name(VideoAds::REWARD_RESULT result) {
  switch (result) {
    case VideoAds::REWARD_RESULT::SUCESS:
      return "SUCESS";
    case VideoAds::REWARD_RESULT::STOP:
      return "STOP";
    case VideoAds::REWARD_RESULT::FAILED:
      return "FAILED";
  }
  return "?";
}

}  // namespace

void HintController::describe(eng::ClassBuilder<HintController>& c) {
  c.inject("gameController", &HintController::gameController)
      .field("Content", &HintController::Content)
      .field("Front", &HintController::Front)
      .field("box", &HintController::box)
      .field("box_kotae", &HintController::box_kotae)
      .field("MiruBtn", &HintController::MiruBtn)
      .field("KotaeBtn", &HintController::KotaeBtn)
      .field("AnswerView", &HintController::AnswerView)
      .field("answersprites", &HintController::answersprites)
      .field("HintTabBtn", &HintController::HintTabBtn)
      .field("KotaeTabBtn", &HintController::KotaeTabBtn)
      .field("KotaeTabSprites", &HintController::KotaeTabSprites)
      .field("CloseBtn", &HintController::CloseBtn)
      .field("HintErrWindow", &HintController::HintErrWindow)
      .field("querymanager", &HintController::querymanager)
      .field("httpcsvloader", &HintController::httpcsvloader)
      .property("hint_no", &HintController::hint_no)
      .property("isHint", &HintController::isHint)
      .property("isAnswer", &HintController::isAnswer)
      .property("isnowshow_hint", &HintController::isnowshow_hint)
      .op("HintLoad", &HintController::HintLoad)
      .op("CSVHintLoaded", &HintController::CSVHintLoaded)
      .op("CsVHintLoadedMake", &HintController::CsVHintLoadedMake)
      .op("Init", &HintController::Init)
      .op("RewardCall", &HintController::RewardCall)
      .op("HintErrWindowClose", &HintController::HintErrWindowClose)
      .op("HintTab", &HintController::HintTab)
      .op("KotaeTab", &HintController::KotaeTab);
}

// The keys are compared as text, so "7" gives 1 while "07" is not found and gives 0, the same
// picture as "4". The values follow the order of answersprites in the scene.
int HintController::AnswerPictureIndex(const std::string& number) {
  static const std::map<std::string, int> kPictures = {
      {"4", 0},   {"7", 1},    {"9", 2},    {"10", 3},   {"11", 4},   {"13", 5},   {"17", 6},
      {"22", 7},  {"24", 8},   {"27", 9},   {"28", 10},  {"33", 11},  {"37", 12},  {"38", 13},
      {"43", 14}, {"66", 15},  {"70", 16},  {"73", 17},  {"76", 18},  {"80", 19},  {"83", 20},
      {"96", 21}, {"104", 22}, {"107", 23}, {"109", 24}, {"112", 25}, {"114", 26}, {"117", 27}};
  auto found = kPictures.find(number);
  return found == kPictures.end() ? 0 : found->second;
}

void HintController::start() {
  HintText = Content ? Content->get_component<eng::Text>() : nullptr;
  isnowshow_hint = true;
  // The local sheet is parsed inside HintLoad itself, so no later event will raise this flag; for
  // the remote source CSVHintLoaded raises it.
  if (MainController::isHintLoadType == HintLoadType::Local) isPrepareWait = true;
  Bind(MiruBtn, &HintController::OnMiru);
  Bind(KotaeBtn, &HintController::OnKotae);
  Bind(HintTabBtn, &HintController::HintTab);
  Bind(KotaeTabBtn, &HintController::KotaeTab);
  Bind(CloseBtn, &HintController::OnClose);
}

void HintController::on_destroy() {
  // The advert facade outlives the scene: leave nothing of this window in its event.
  if (reward_token_ && ads_) ads_->onRewardHandler.remove(*reward_token_);
  // The token is still set only while the remote sheet has not arrived, since the handler in
  // HintLoad clears it on delivery.
  if (remote_token_ && httpcsvloader) httpcsvloader->HintCompleteHandler.remove(*remote_token_);
}

// The handler asks its reference for the controller at each tap, so a button that outlives this
// window does nothing. A button not set in the scene is skipped.
void HintController::Bind(const eng::Ref<eng::Button>& button, void (HintController::*handler)()) {
  if (!button) return;
  eng::Ref<HintController> self(this);
  button->on_click.add([self, handler] {
    if (HintController* hints = self.get()) (hints->*handler)();
  });
}

void HintController::OnMiru() {
  isHintReward = true;
  isKotaeReward = false;
  RewardCall();
}

void HintController::OnKotae() {
  isKotaeReward = true;
  // Unlock tests isHintReward first, so a value left over from an earlier hint tap would unlock
  // the hint instead of the answer.
  isHintReward = false;
  RewardCall();
}

void HintController::OnClose() {
  if (gameController) gameController->HintWindowClose();
}

// ---- loading

void HintController::HintLoad() {
  log().debug("ヒント読み込み開始");
  if (MainController::isHintLoadType == HintLoadType::Local) {
    MainController::loadResource(engine());
    const eng::Bundle* bundle = MainController::Instance(engine()).myresources();
    const std::string* text = bundle ? bundle->find(kSheetName) : nullptr;
    if (!text)
      log().error("HintController: no sheet \"HINT\" in the resource bundle; every hint is empty");
    // A missing sheet becomes an empty one, so the view is still built, with empty texts, and the
    // director still gets its report.
    res = text ? CSVReader::ParseCSV(*text) : SheetRows();
  } else if (!httpcsvloader) {
    log().error("HintController: no sheet loader for the remote hint sheet");
  } else {
    // The name belongs to the loader class, not to this instance, so it must be in place before
    // CSVHintLoadStart below.
    HttpCsvLoader::SHEET_NAME = kSheetName;
    eng::Ref<HintController> self(this);
    // Subscribed before the load starts, so that a quick delivery is not missed. The handler
    // removes itself on the first delivery, which makes it serve one load only.
    remote_token_ =
        httpcsvloader->HintCompleteHandler.add([self](const std::optional<std::string>& text) {
          HintController* hints = self.get();
          if (!hints) return;
          if (hints->remote_token_ && hints->httpcsvloader) {
            hints->httpcsvloader->HintCompleteHandler.remove(*hints->remote_token_);
          }
          hints->remote_token_.reset();
          if (!text) hints->log().error("HintController: the sheet loader delivered no hint text");
          // A failed load is passed on as empty text rather than dropped, because CSVHintLoaded is
          // what ends the wait in PrepareCheck.
          hints->CSVHintLoaded(text.value_or(""));
        });
    httpcsvloader->CSVHintLoadStart();
  }
  // Needed for the local source too: if HintLoad runs before start, the flag is still down, and
  // the poll holds the build back until start has taken HintText and raised it.
  start_routine(PrepareCheck(), "PrepareCheck");
}

void HintController::CSVHintLoaded(const std::string& text) {
  res = CSVReader::ParseCSV(text);
  isPrepareWait = true;
}

eng::Routine HintController::PrepareCheck() {
  // The flag is tested before the first wait, so a sheet that is already there is shown without
  // the 0.1 second delay.
  for (;;) {
    log().debug(std::string("isPrepareWait === ") + (isPrepareWait ? "True" : "False"));
    if (isPrepareWait) break;
    co_await eng::wait_seconds(kCheckSeconds);
  }
  CsVHintLoadedMake();
}

// ---- the view

int HintController::CurrentStage() {
  if (StageManager* holder = live_stage_manager(engine())) return holder->stageno;
  log().error("HintController: no StageManager; the hints of stage 0 are shown");
  return 0;
}

eng::SceneObject* HintController::AnswerText() const {
  eng::Image* view = AnswerView.get();
  return view ? view->object().find_child("kotae_text") : nullptr;
}

void HintController::SetAnswerText(const std::string& text) {
  eng::SceneObject* holder = AnswerText();
  if (auto* shown = holder ? holder->get_component<eng::Text>() : nullptr) shown->text = text;
}

void HintController::CsVHintLoadedMake() {
  // Each list holds at most one entry, for the current step; without clearing, a second build
  // would keep showing entry 0 of the previous step.
  hintlist.clear();
  answerlist.clear();
  answertxtlist.clear();
  progresslist.clear();
  if (!querymanager) log().error("HintController: no query layer; the window shows row 0");
  // The hint number is used directly as the row index and also as the key of the progress flags,
  // so inserting or moving sheet rows shifts which unlock belongs to which hint.
  const int n = querymanager ? querymanager->GetNoClearHintno(CurrentStage()) : 0;
  static const SheetRow kNoRow;
  const bool has_row = n >= 0 && static_cast<size_t>(n) < res.size();
  if (!has_row)
    log().error("HintController: the hint sheet has no row " + std::to_string(n) +
                "; the window shows it empty");
  const SheetRow& row = has_row ? res[static_cast<size_t>(n)] : kNoRow;
  // Pushed even when empty, because hintlist[0] is read below without a check. The other lists
  // stay empty for an empty cell, and that emptiness is what the branches below and Unlock test.
  hintlist.push_back(cell(row, kHintCell));
  if (!cell(row, kLabelCell).empty()) progresslist.push_back(cell(row, kLabelCell));
  if (!cell(row, kPictureCell).empty()) answerlist.push_back(cell(row, kPictureCell));
  if (!cell(row, kAnswerTextCell).empty()) answertxtlist.push_back(cell(row, kAnswerTextCell));

  log().debug("hint0 === " + hintlist[0]);
  set_active(box_kotae, false);
  if (HintText) HintText->text = hintlist[0];
  if (!answerlist.empty()) {
    isTextKotaeReward = false;
    // A picture cell of "9" gives index 2 and so answersprites[2]; with only two sprites set, the
    // error is logged and the view gets no sprite.
    const size_t picture = static_cast<size_t>(AnswerPictureIndex(answerlist[0]));
    if (picture >= answersprites.size())
      log().error("HintController: no answer picture " + std::to_string(picture));
    if (AnswerView)
      AnswerView->sprite = picture < answersprites.size() ? answersprites[picture] : nullptr;
    SetAnswerText("");
    ApplyTabRule(n);
  }
  // Runs after the picture branch, so a row with both cells filled ends up showing the text alone.
  if (!answertxtlist.empty()) {
    isTextKotaeReward = true;
    if (AnswerView) AnswerView->sprite = nullptr;
    SetAnswerText(answertxtlist[0]);
    ApplyTabRule(n);
  }
  // A step without an answer needs no tabs, and the view is forced back to the hint because the
  // answer tab may have been open.
  if (answerlist.empty() && answertxtlist.empty()) {
    isTextKotaeReward = false;
    set_active(HintTabBtn, false);
    set_active(KotaeTabBtn, false);
    isnowshow_hint = true;
  }
  // Comes after the tab rules, since Init reads isnowshow_hint, which they may have reset.
  Init();
  if (gameController) gameController->CSVLoadHintComplete();
}

void HintController::ApplyTabRule(int n) {
  // Read from the table and not from isHint, which Init refreshes only later in the build. Without
  // a query layer the step counts as locked.
  const bool unlocked = querymanager && querymanager->GetProgressHint(n) == kFlagDone;
  set_active(HintTabBtn, unlocked);
  set_active(KotaeTabBtn, unlocked);
  if (!unlocked) isnowshow_hint = true;
}

void HintController::Init() {
  // The step and both flags are read afresh, so a caller that has just stored an unlock sees it
  // here.
  hint_no = querymanager ? querymanager->GetNoClearHintno(CurrentStage()) : 0;
  isHint = querymanager ? querymanager->GetProgressHint(hint_no) : kFlagNotYet;
  isAnswer = querymanager ? querymanager->GetProgressAnswer(hint_no) : kFlagNotYet;
  if (isHint == kFlagNotYet) {
    set_active(Front, false);
    set_active(box, true);
  } else if (isHint == kFlagDone) {
    set_active(box, false);
    set_active(Front, true);
  }
  // Decided after the hint block and able to overrule it: with the hint unlocked, the answer
  // locked and the answer tab open, Front is switched on above and off again here.
  if (isAnswer == kFlagNotYet && !isnowshow_hint) {
    set_active(Front, false);
  } else if (isAnswer == kFlagDone && !isnowshow_hint) {
    set_active(AnswerView, true);
  } else {
    set_active(AnswerView, false);
  }
}

// ---- tabs

void HintController::SetTabSprites(const eng::Ref<eng::Button>& shown,
                                   const eng::Ref<eng::Button>& other) {
  // With fewer than two sprites set, both tabs keep the images they have.
  if (KotaeTabSprites.size() < 2) return;
  const eng::Ref<eng::Button>* tabs[] = {&shown, &other};
  for (size_t i = 0; i < 2; ++i) {
    eng::Button* tab = tabs[i]->get();
    if (auto* image = tab ? tab->object().get_component<eng::Image>() : nullptr)
      image->sprite = KotaeTabSprites[i];
  }
}

void HintController::HintTab() {
  set_active(HintTabBtn, true);
  set_active(KotaeTabBtn, true);
  SetTabSprites(HintTabBtn, KotaeTabBtn);
  set_active(box_kotae, false);
  set_active(AnswerView, false);
  // The text object has its own active state besides that of AnswerView, so whoever shows a text
  // answer again must switch it back on, as KotaeTab does.
  if (eng::SceneObject* text = AnswerText()) text->set_active(false);
  if (isHint == kFlagNotYet) set_active(box, true);
  isnowshow_hint = true;
  set_active(Front, true);
}

void HintController::KotaeTab() {
  set_active(HintTabBtn, true);
  set_active(KotaeTabBtn, true);
  SetTabSprites(KotaeTabBtn, HintTabBtn);
  if (isAnswer == kFlagDone) {
    set_active(Front, true);
    set_active(AnswerView, true);
    if (eng::SceneObject* text = AnswerText()) text->set_active(true);
  } else {
    // A locked answer gets its cover, and the content panel goes away so that the hint does not
    // show under the answer tab.
    set_active(box_kotae, true);
    set_active(Front, false);
  }
  isnowshow_hint = false;
}

// ---- unlocking

void HintController::RewardCall() {
  VideoAds& ads = VideoAds::Instance(engine());
  eng::Ref<HintController> self(this);
  if (!ads.isAvailable_Reward()) {
    // The window is opened from the main queue, and the reference is asked again there because the
    // controller may be gone by then. This path returns before subscribing or showing a video.
    engine().main_queue().post(self, [self] {
      if (HintController* hints = self.get()) set_active(hints->HintErrWindow, true);
    });
    return;
  }
  // Subscribed once however often a video is asked for; the facade raises the result later.
  if (reward_token_ && ads_) ads_->onRewardHandler.remove(*reward_token_);
  // Remembers which facade issued the token, so that later removals, including the one in
  // on_destroy, go to the same event.
  ads_ = &ads;
  // Subscribed before RewardShow, so that a result raised during that call is still heard.
  reward_token_ = ads.onRewardHandler.add([self](VideoAds* sender, VideoAds::REWARD_RESULT result) {
    if (HintController* hints = self.get()) hints->RewardHandler(sender, result);
  });
  VideoAds::RewardShow(engine());
}

void HintController::RewardHandler(VideoAds*, VideoAds::REWARD_RESULT result) {
  if (reward_token_ && ads_) ads_->onRewardHandler.remove(*reward_token_);
  // Cleared together with the removal, so that neither on_destroy nor the next RewardCall removes
  // the same token twice.
  reward_token_.reset();
  log().debug(std::string("REWARD_RESULT === ") + result_name(result));
  // Every delivered result unlocks, whether the video was watched to the end or not.
  eng::Ref<HintController> self(this);
  // The scene is changed from the main queue rather than inside the advert callback, which only
  // logs and unsubscribes.
  engine().main_queue().post(self, [self] {
    if (HintController* hints = self.get()) hints->Unlock();
  });
  log().debug("FireLog RewardCall");
  Utilitie::FireLog(engine(), "RewardCall");
}

void HintController::Unlock() {
  log().debug("Reward Sucess");
  if (!querymanager) log().error("HintController: no query layer; the unlock is not stored");
  if (isHintReward) {
    set_active(Front, true);
    set_active(box, false);
    // Must come before the Init below, which reads the flag back; in the other order Init would
    // still find the hint locked and raise its cover again.
    if (querymanager) querymanager->UpdProgressHint(hint_no);
    isnowshow_hint = true;
    set_active(AnswerView, false);
    // The answer tab appears only when the row has a picture or a text to offer.
    if (!answerlist.empty() || !answertxtlist.empty()) set_active(KotaeTabBtn, true);
    Init();
  } else if (isKotaeReward) {
    set_active(Front, true);
    set_active(box_kotae, false);
    set_active(AnswerView, true);
    if (isTextKotaeReward) {
      // HintTab may have switched the text object off, so showing AnswerView alone would leave a
      // text answer invisible.
      if (eng::SceneObject* text = AnswerText()) text->set_active(true);
      isTextKotaeReward = false;
    }
    if (querymanager) querymanager->UpdProgressAnswer(hint_no);
  }
}

void HintController::HintErrWindowClose() {
  MainController::PlaySE_UI_keybord(engine());
  set_active(HintErrWindow, false);
}

}  // namespace game
