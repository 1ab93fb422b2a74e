// The two shapes most object scripts of the area screens follow, written once:
// - `PlainObjectScript`: a script with no object-script base of the game's own. It registers its
//   taps at its first frame (`taps`), and `Init` with the saved state starts its restore gate,
//   which applies `restore` once the window stack and the item bar are ready.
// - `StandalonePickup`: a pick-up on its own button; the tap hands the item to the item bar with
//   the delete list (its own object from the first frame on), with hooks before and after.
// Both carry the injected stage controllers, the public delete list `DeleteObjects`, and the
// small steps every member's rules are made of: read the stage and the selection, consume the
// carried item, write and read states, look up objects on pages and in window groups. A named
// object that is missing logs one error naming the script and the path, and the step is skipped.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "runtime/objects/item_common.h"

namespace game {

class GameController;
class ItemController;
class QueryManager;
class ScreenController;
class UpitemController;
class UpwinController;

class ObjectScript : public eng::Behaviour {
  ENGINE_CLASS(ObjectScript, eng::Behaviour)

 public:
  using WinType = item_common::WinType;
  using ObjectList = std::vector<eng::Ref<eng::SceneObject>>;

  static void describe(eng::ClassBuilder<ObjectScript>& c);

  // ---- injected
  eng::Ref<ItemController> itemController;
  eng::Ref<UpitemController> upitemController;
  eng::Ref<UpwinController> upwinController;
  eng::Ref<ScreenController> screenController;
  eng::Ref<QueryManager> queryManager;
  eng::Ref<GameController> gameController;
  eng::Ref<eng::SceneObject> DenyScreen;

  // The objects a pick-up from this object destroys (read by name by the area screen).
  ObjectList DeleteObjects;

 protected:
  ObjectScript() = default;

  // A tap target: the child at `path` below the script's object ("" for the object itself),
  // whose button (added when missing) runs `handler` on a click.
  struct Tap {
    std::string path;
    std::function<void()> handler;
  };
  // The script's tap targets; none by default (the first frame then does nothing).
  virtual std::vector<Tap> taps() { return {}; }

  void start() override { initAtari(); }
  // Binds every tap target's button through the director's `AddButton`.
  void initAtari();

  // ---- reading the stage
  // The director's stage number; 0 without a director.
  int stage() const;
  // The name of the selected item icon; empty when none is selected.
  std::string selected() const;
  bool selected_is(const std::string& item) const { return selected() == item; }

  // ---- acting through the controllers (each a no-op with a log line when its controller is gone)
  // Every carried icon named `item` is used up (sound, selection cleared, icon destroyed).
  void consume_carried(const std::string& item);
  void say(const std::string& block);
  std::string state(const std::string& key) const;
  void write(const std::string& key, const std::string& value);
  void push(const std::string& window);
  void pop();
  // Destroys every live entry of `DeleteObjects`.
  void dispose();

  // ---- lookups; a missing object logs "<class>: no object <where>/<path>" and answers null
  // Below the script's own object ("" is the object itself).
  eng::SceneObject* own(const std::string& path);
  // Below the area's page, wherever the pager has parked it.
  eng::SceneObject* page(WinType area, const std::string& path = "");
  // Below the area's window group "Win" + letter.
  eng::SceneObject* window(WinType area, const std::string& path);
  // The window `name` of the area, in its group or shown on the window stack, then the object at
  // `path` below it ("" for the window itself).
  eng::SceneObject* window_anywhere(WinType area, const std::string& name,
                                    const std::string& path = "");
  // Null-safe activation.
  static void show(eng::SceneObject* object, bool shown);
  // Null-safe switch of an object's image as a tap target.
  static void set_raycast(eng::SceneObject* object, bool on);

 private:
  eng::SceneObject* below(eng::SceneObject* root, const std::string& where,
                          const std::string& path);
};

// A plain object script: `Init` with a saved state (none does nothing; the empty text is a state
// like any other) applies `restore` once through the restore gate.
class PlainObjectScript : public ObjectScript {
  ENGINE_CLASS(PlainObjectScript, ObjectScript)

 public:
  static void describe(eng::ClassBuilder<PlainObjectScript>& c);

  void Init(const std::optional<std::string>& stat);

 protected:
  PlainObjectScript() = default;
  // The script's stage rules, then its state rules, applied once per stage start.
  virtual void restore(const std::string& /*stat*/) {}
};

// A stand-alone pick-up: a click on its own object takes `item_id` into the bar with the
// close-up opened, destroying `DeleteObjects`.
class StandalonePickup : public ObjectScript {
  ENGINE_CLASS(StandalonePickup, ObjectScript)

 public:
  static void describe(eng::ClassBuilder<StandalonePickup>& c);

 protected:
  StandalonePickup() = default;

  virtual std::string item_id() const = 0;
  // Run at the first frame after the tap is bound: the object itself joins `DeleteObjects`;
  // members add more (or something else).
  virtual void Dependencies() { DeleteObjects.emplace_back(&object()); }
  // Around the hand-over of the item.
  virtual void before_get() {}
  virtual void after_get() {}

  std::vector<Tap> taps() override;
  void start() override;
  void Check();
};

}  // namespace game
