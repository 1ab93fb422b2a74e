// `CodeLock`: the shape every code lock shares. A member states its code, its
// symbol pictures (address keys, loaded into the panel's slots in list order), its button sound
// and its preconditions as one table (`rule`), and writes only its opening and its restore.
// Objects it reaches by name are looked up through `win_obj` and `page_obj`, which log one error
// "<class>: no object <where>/<path>" and answer null when the object is missing.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "runtime/lockpanel/input_box.h"
#include "runtime/objects/w_input_box_common.h"

namespace game {

class CodeLock : public w_input_box_common {
  ENGINE_CLASS(CodeLock, w_input_box_common)

 public:
  struct Rule {
    // Object key → state it must have; empty means no precondition ("none").
    std::vector<std::pair<std::string, std::string>> preconditions;
    std::vector<int> code;
    // Address keys of the symbol pictures, value 0 first; empty: the panel brings its own.
    std::vector<std::string> pictures;
    // The button sound; none leaves the panel's own.
    std::optional<InputBox::SE_TYPE> sound;
  };

  void setConditions() override;
  void _Inputbox_setup_complete() override;
  // Acts only on "OPEN": the opened look.
  void InitTask(const std::string& stat) override;

 protected:
  CodeLock() = default;

  virtual Rule rule() const = 0;
  // Pictures of the lock's own, copied into the panel's slots at once, entry by entry (none by
  // default; address keys of `Rule::pictures` load over them).
  virtual std::vector<eng::SpritePtr> own_symbols() const { return {}; }
  // The opened look, without sound, state write or pop.
  virtual void restore_open() {}

  // ---- steps of an opening
  void write(const std::string& key, const std::string& state);
  void sound_open();
  void pop();
  // The object at `path` in the area's window group, or on the area's page.
  eng::SceneObject* win_obj(WinType area, const std::string& path);
  eng::SceneObject* page_obj(WinType area, const std::string& path);
  static void show(eng::SceneObject* object, bool shown);
  // The first object named `name` directly under the close-up's "Show", then "Hiddens".
  eng::SceneObject* closeup_view(const std::string& name);
  // Every script of `object` with a public `InitTask` gets it with the empty text.
  static void reinit(eng::SceneObject* object);

 private:
  eng::SceneObject* missing(const std::string& where, const std::string& path);
};

// `LockGuard`: the script on a tapped object named like a lock key. The area screen asks
// `CheckExec` before it opens the lock window: true until the lock is "OPEN".
class LockGuard : public item_common {
  ENGINE_CLASS(LockGuard, item_common)

 public:
  static void describe(eng::ClassBuilder<LockGuard>& c);

  void InitTask(const std::string&) override {}
  std::string StateCheck() const;
  virtual bool CheckExec();

 protected:
  LockGuard() = default;
  // The lock key read; the class name by default.
  virtual std::string key() const { return class_name(); }
};

// Declares a lock member of the shape: its table, its opening and its opened look.
#define TIVU_CODE_LOCK(Name)           \
  class Name : public CodeLock {       \
    ENGINE_CLASS(Name, CodeLock)       \
                                       \
   public:                             \
    void _Inputbox_success() override; \
                                       \
   protected:                          \
    Rule rule() const override;        \
    void restore_open() override;      \
  };

}  // namespace game
