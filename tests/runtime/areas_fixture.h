// Test fixture of the area screens, the zoom-window stack and the pager: the small stage scene
// "tests/fixtures/areas/stage.scene.json" over a fixed object table, with recording area
// scripts "A" to "G", recording object and window scripts, and recorders of the pager's and the
// window stack's callbacks. Every recorded line goes to the engine's journal.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/atomic_file.h"
#include "engine/input/pointer_input.h"
#include "engine/reflect/dispatch.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/rect_math.h"
#include "runtime/objects/abcdefg.h"
#include "runtime/register_runtime.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/scroll_snap.h"
#include "runtime/stage/controllers/upwin_controller.h"
#include "runtime/stage/game.h"
#include "tests/engine/probe.h"
#include "tests/fixtures/game_data_fixture.h"

namespace areastest {

using enginetest::Journal;
using Lines = std::vector<std::string>;

inline Journal& journal(eng::Engine& engine) {
  return engine.service<Journal>();
}

// Throws when `hook` is the one the scene names in `fail`.
inline void maybe_fail(const std::string& fail, const char* hook) {
  if (fail == hook) throw std::runtime_error(std::string(hook) + " failed on purpose");
}

// An area screen that records the calls of the pager and the stage root. Its back answer and
// where its "next" button leads are set by the test.
class AreaScript : public game::ABCDEFG {
  ENGINE_CLASS(AreaScript, game::ABCDEFG)

 public:
  bool backAnswer = true;
  bool shouldMove = true;
  int nextSection = 0;
  int nextRow = 0;
  void OnShowScreen() override { journal(engine()).add("OnShowScreen " + class_name()); }
  bool OnBackEvent() override {
    journal(engine()).add("OnBackEvent " + class_name());
    return backAnswer;
  }
  bool ShouldMove() override { return shouldMove; }
  int NextSection() override { return nextSection; }
  int NextRow() override { return nextRow; }
  const Rows& rows() const { return sourceStore; }
};

#define AREA_SCRIPT(Letter)          \
  class Letter : public AreaScript { \
    ENGINE_CLASS(Letter, AreaScript) \
  };
AREA_SCRIPT(A)
AREA_SCRIPT(B)
AREA_SCRIPT(C)
AREA_SCRIPT(D)
AREA_SCRIPT(E)
AREA_SCRIPT(F)
AREA_SCRIPT(G)
#undef AREA_SCRIPT

// A zoom-window or "Win" object script: records its hooks as "<object>.<hook>"; `open` is its
// `CheckExec` answer and `fail` names a hook that throws.
class WinHook : public eng::Behaviour {
  ENGINE_CLASS(WinHook, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<WinHook>& c) {
    c.field("open", &WinHook::open)
        .field("fail", &WinHook::fail)
        .op("PrepareTask", &WinHook::PrepareTask)
        .op("CheckExec", &WinHook::CheckExec)
        .op("Gimmick", &WinHook::Gimmick)
        .op("Init", &WinHook::Init)
        .op("getConditions", &WinHook::getConditions)
        .op("execAnimation", &WinHook::execAnimation)
        .op("OnShow", &WinHook::OnShow)
        .op("OnHidden", &WinHook::OnHidden);
  }
  bool open = true;
  std::string fail;

  void PrepareTask() { note("PrepareTask"); }
  bool CheckExec() {
    note("CheckExec");
    return open;
  }
  void Gimmick() { note("Gimmick"); }
  void Init(const std::string& stat) {
    journal(engine()).add(object().name() + ".Init(" + stat + ")");
    maybe_fail(fail, "Init");
  }
  void getConditions() { note("getConditions"); }
  void execAnimation() { note("execAnimation"); }
  void OnShow() { note("OnShow"); }
  void OnHidden() { note("OnHidden"); }

 protected:
  void awake() override { journal(engine()).add(object().name() + ".awake"); }
  void start() override { journal(engine()).add(object().name() + ".start"); }

 private:
  void note(const char* hook) {
    journal(engine()).add(object().name() + "." + hook);
    maybe_fail(fail, hook);
  }
};

// A pick-up script: records "<object>.<tag>.<hook>"; `should` is its `ShouldTask` answer, its
// `DeleteObjects` property the list set in the scene (none with `nullList`).
class GetHook : public eng::Behaviour {
  ENGINE_CLASS(GetHook, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<GetHook>& c) {
    c.field("tag", &GetHook::tag)
        .field("should", &GetHook::should)
        .field("nullList", &GetHook::nullList)
        .field("deleteObjects", &GetHook::deleteObjects)
        .field("fail", &GetHook::fail)
        .property("DeleteObjects", &GetHook::delete_objects)
        .op("ShouldTask", &GetHook::ShouldTask)
        .op("OptionalTask", &GetHook::OptionalTask);
  }
  std::string tag;
  bool should = true;
  bool nullList = false;
  std::vector<eng::Ref<eng::SceneObject>> deleteObjects;
  std::string fail;
  // Added to the delete list by `OptionalTask`, as pick-ups that destroy more objects do.
  eng::Ref<eng::SceneObject> addOnOptional;

  eng::Value delete_objects() const {
    journal(engine()).add(object().name() + "." + tag + ".DeleteObjects");
    maybe_fail(fail, "DeleteObjects");
    return nullList ? eng::Value() : eng::Value(deleteObjects);
  }
  bool ShouldTask() {
    journal(engine()).add(object().name() + "." + tag + ".ShouldTask");
    maybe_fail(fail, "ShouldTask");
    return should;
  }
  void OptionalTask() {
    journal(engine()).add(object().name() + "." + tag + ".OptionalTask");
    maybe_fail(fail, "OptionalTask");
    if (addOnOptional) deleteObjects.push_back(addOnOptional);
  }
};

// A pick-up script with only the older delete-list property name.
class OldGetHook : public eng::Behaviour {
  ENGINE_CLASS(OldGetHook, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<OldGetHook>& c) {
    c.field("Delobjctes", &OldGetHook::Delobjctes).property("Delobjctes", &OldGetHook::Delobjctes);
  }
  std::vector<eng::Ref<eng::SceneObject>> Delobjctes;
};

// Records the pager's callbacks as "begin|end|complete <index>".
class PagerRecorder : public eng::Behaviour, public game::ScreenDelegate {
  ENGINE_CLASS(PagerRecorder, eng::Behaviour)

 public:
  void OnBeginTransMove(game::ScreenController&, int index) override { add("begin", index); }
  void OnEndTransMove(game::ScreenController&, int index) override { add("end", index); }
  void OnCompleteMove(game::ScreenController&, int index) override { add("complete", index); }

 private:
  void add(const char* what, int index) {
    journal(engine()).add(std::string(what) + " " + std::to_string(index));
  }
};

// Records the window stack's callbacks by name.
class StackRecorder : public eng::Behaviour, public game::UpwinDelegate {
  ENGINE_CLASS(StackRecorder, eng::Behaviour)

 public:
  void OnBeginPush(game::UpwinController&) override { journal(engine()).add("OnBeginPush"); }
  void OnCompletePush(game::UpwinController&) override { journal(engine()).add("OnCompletePush"); }
  void OnFailedPush(game::UpwinController&) override { journal(engine()).add("OnFailedPush"); }
  void OnBeginPop(game::UpwinController&) override { journal(engine()).add("OnBeginPop"); }
  void OnCompletePop(game::UpwinController&) override { journal(engine()).add("OnCompletePop"); }
  void OnFailedPop(game::UpwinController&) override { journal(engine()).add("OnFailedPop"); }
};

// The object rows of the fixture scene.
inline constexpr const char* kRows =
    "灯,lamp,,A,Win,\n"
    "箱,box,,A,Get,\n"
    "歯車,gear,,A,Gimmick,\n"
    "板,panel,,A,Use,\n"
    "矢印,arrow,,A,SwitchScreen,\n"
    "杯,cup,,A,Get,\n"
    "筆,pen,,A,Get,\n"
    "羽,quill,,A,Get,\n"
    "棚,shelf,,A,Win,\n"
    "棚2,shelf_open,,A,Win,\n"
    "本,book,,A,Win,\n"
    "錠,a_window_input_box,,A,Win,\n"
    "窓,a_window,,A,Win,\n"
    "箪笥,chest,,A,Win,\n"
    "取手,knob,,A,Win,\n"
    "幽霊,ghost,,A,Win,\n"
    "鍋,pot,,A,None,\n"
    "木,tree,,B,Win,\n"
    "火,fire,,C,Win,\n";

class AreasTest : public testsupport::GameDataTest {
 protected:
  AreasTest() {
    engine.keep_across_loads(*engine.find("Database"));
    load(kRows, "");
    query->UpdObjectData("lamp", "OPEN");
    query->UpdObjectData("pot", "USED");
    auto& registry = engine.registry();
    game::register_runtime_classes(registry);
    registry.add<A>();
    registry.add<B>();
    registry.add<C>();
    registry.add<D>();
    registry.add<E>();
    registry.add<F>();
    registry.add<G>();
    registry.add<WinHook>();
    registry.add<GetHook>();
    registry.add<OldGetHook>();
    registry.add<PagerRecorder>();
    registry.add<StackRecorder>();
    const auto file =
        std::filesystem::path(TIVU_SOURCE_DIR) / "tests/fixtures/areas/stage.scene.json";
    engine.service<eng::SceneLoader>().add_scene("Stage", "stage.scene.json",
                                                 eng::read_file(file).value_or(""));
  }

  // Loads the scene and steps its first frame: every script has started.
  void open_scene() {
    engine.load_scene("Stage");
    frame();
    ASSERT_EQ(engine.active_scene_name(), "Stage");
    pager = component<game::ScreenController>("Controller/ScreenController");
    upwin = component<game::UpwinController>("Controller/UpwinController");
    snap = component<game::ScrollSnap>("UI/Screen");
  }
  // What the stage root does once the start gate opens: every area screen loads its rows and
  // hands out the states, then section 0 is shown; a frame lets the view's slide end.
  void start_stage() {
    for (const auto& setting : pager->settings) {
      auto* area = setting.obj->get_component<game::ABCDEFG>();
      area->InitDataSource();
      area->OnAttachScript();
    }
    pager->ScrollSnapReload(0);
    frame();
  }

  eng::SceneObject* find(const std::string& path) const { return engine.find(path, true); }
  template <typename T>
  T* component(const std::string& path) const {
    eng::SceneObject* object = find(path);
    return object ? object->get_component<T>() : nullptr;
  }
  // A press and release at the centre of the object through the real hit test, then a frame.
  void tap(const std::string& path) {
    eng::SceneObject* object = find(path);
    ASSERT_NE(object, nullptr) << path;
    // The grid places the pages before every hit test; the centre must be taken the same way.
    eng::apply_layouts(engine);
    engine.service<eng::PointerInput>().tap(eng::world_center(*object));
    frame();
  }
  Lines take() { return journal(engine).take(); }
  // The journal lines since the last take that contain `part`.
  Lines take_with(const std::string& part) {
    Lines out;
    for (auto& line : take()) {
      if (line.find(part) != std::string::npos) out.push_back(line);
    }
    return out;
  }
  // The window's parent's name, "-" for none.
  std::string holder_of(const std::string& window_path) const {
    eng::SceneObject* object = find(window_path);
    return object && object->parent() ? object->parent()->name() : "-";
  }
  std::string shown() const {
    std::string out;
    for (auto& child : upwin->Show->children()) out += (out.empty() ? "" : ",") + child->name();
    return out;
  }
  // The log lines written since the capture was cleared that begin with `prefix`.
  Lines log_lines(const std::string& prefix) const {
    Lines out;
    for (const auto& line : engine.log().captured()) {
      if (line.text.rfind(prefix, 0) == 0) out.push_back(line.text);
    }
    return out;
  }
  bool logged_error(const std::string& part) const {
    for (const auto& line : engine.log().captured()) {
      if (line.level == eng::LogLevel::kError && line.text.find(part) != std::string::npos)
        return true;
    }
    return false;
  }

  game::ScreenController* pager = nullptr;
  game::UpwinController* upwin = nullptr;
  game::ScrollSnap* snap = nullptr;
};

}  // namespace areastest
