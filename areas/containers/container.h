// The containers a code lock opens, drawn as the tapped object and as their own window. Each
// shows its opened picture and its content picture from two saved states, the lock's and the
// content item's, at every stage start and again when the lock opens. A member names its
// pictures (direct children, "opened" first), its lock key and its content key (none: the
// window's content child is the pick-up itself, which goes away on its own).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/objects/item_common.h"

namespace game {

class Container : public item_common {
  ENGINE_CLASS(Container, item_common)

 public:
  struct Rule {
    std::vector<std::string> children;
    std::string lock_key;
    std::optional<std::string> content_key;
  };

  void InitTask(const std::string& stat) override;

 protected:
  Container() = default;
  virtual Rule rule() const = 0;
};

// A container inside the tent: it refuses to open before the candle is lit.
class TentContainer : public Container {
  ENGINE_CLASS(TentContainer, Container)

 public:
  static constexpr const char* kDarkBlock = "テント内点灯前禁止";
  static void describe(eng::ClassBuilder<TentContainer>& c);
  bool CheckExec();

 protected:
  TentContainer() = default;
};

#define TIVU_CONTAINER(Name, Base) \
  class Name : public Base {       \
    ENGINE_CLASS(Name, Base)       \
                                   \
   protected:                      \
    Rule rule() const override;    \
  };

TIVU_CONTAINER(g_bag, TentContainer)
TIVU_CONTAINER(g_duralumin, TentContainer)
TIVU_CONTAINER(g_mangetsu_obj_box, TentContainer)
TIVU_CONTAINER(g_sleepingbag_case, TentContainer)
TIVU_CONTAINER(f_greenbox, Container)
TIVU_CONTAINER(w_f_greenbox, Container)
TIVU_CONTAINER(w_g_duralumin, Container)
TIVU_CONTAINER(w_g_sleepingbag_case, Container)
TIVU_CONTAINER(w_g_bag, Container)
TIVU_CONTAINER(w_g_mangetsu_obj_box, Container)

// The car's window in the management building: the opened car and the rebar inside it.
class w_f_car_obj : public item_common {
  ENGINE_CLASS(w_f_car_obj, item_common)

 public:
  static void describe(eng::ClassBuilder<w_f_car_obj>& c);
  void InitTask(const std::string& stat) override;

  eng::Ref<eng::SceneObject> Opened;
  eng::Ref<eng::SceneObject> Rebar;
};

// The sink's hard case: once open, its tap opens the opened case's window directly.
class e_hard_case : public item_common {
  ENGINE_CLASS(e_hard_case, item_common)

 public:
  static void describe(eng::ClassBuilder<e_hard_case>& c);
  void InitTask(const std::string& stat) override;
  bool CheckExec();

  eng::Ref<eng::SceneObject> OpenedCase;
};

// The logo on the full-moon object: its window opens over the close-up.
class g_mangetsu_obj_logo : public item_common {
  ENGINE_CLASS(g_mangetsu_obj_logo, item_common)

 public:
  static void describe(eng::ClassBuilder<g_mangetsu_obj_logo>& c);
  void InitTask(const std::string&) override {}
  bool CheckExec();
};

}  // namespace game
