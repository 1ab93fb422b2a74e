// Shared helpers of the object-script bases.
#include "runtime/objects/object_script_helpers.h"

#include <stdexcept>
#include <utility>

#include "engine/reflect/class_info.h"
#include "engine/reflect/dispatch.h"
#include "engine/ui/layout/scroll_rect.h"
#include "runtime/data/query_manager.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"
#include "runtime/util/global_coroutine.h"

namespace game::object_scripts {

namespace {

// The restore gate. Parameters are copied into the routine's frame, so it needs nothing of the
// script that started it.
eng::Routine restore_gate(eng::Ref<UpwinController> upwin, eng::Ref<ItemController> items,
                          std::function<void()> task) {
  // Both references are tested again on every pass before their flags are read, so a controller
  // that goes away during the wait keeps the loop waiting instead of being dereferenced.
  while (!(upwin && upwin->windowOK && items && items->isCompleteInit)) {
    co_await eng::next_frame();
  }
  // Runs once, with no further check of anything the task itself captured; a task that touches its
  // script has to test that script first.
  task();
}

// True when the component's class has a public operation `name` taking one text.
bool takes_one_text(const eng::Component& component, std::string_view name) {
  // Asks the class's reflected description instead of trying the call, so a script with another
  // signature is rejected without side effects.
  const eng::Operation* op = component.class_info().find_operation(name);
  return op && op->arity == 1 && op->parameter_type == "string";
}

// Takes a snapshot of the component list. The scripts called from the loops below may change the
// object's components, which must not disturb the iteration; the callers test each reference again
// before using it.
std::vector<eng::Ref<eng::Component>> components_of(eng::SceneObject& object) {
  std::vector<eng::Ref<eng::Component>> out;
  for (auto& component : object.components()) out.emplace_back(component.get());
  return out;
}

eng::SceneObject* page_in(eng::SceneObject* holder, const std::string& letter) {
  return holder ? holder->find_child(letter) : nullptr;
}

}  // namespace

// The enum value is an offset from 'A': 0 gives "A" and 2 gives "C". The enumerators must
// therefore stay in letter order, and nothing here checks the range.
std::string area_letter(WinType type) {
  return std::string(1, static_cast<char>('A' + static_cast<int>(type)));
}

// The references and the task are moved into the routine's frame, since the wait can last longer
// than the caller's arguments. Whatever the task needs must be in its own captures.
void start_deferred_restore(eng::Engine& engine, eng::Ref<UpwinController> upwin,
                            eng::Ref<ItemController> items, std::function<void()> task) {
  GlobalCoroutine::Go(engine, restore_gate(std::move(upwin), std::move(items), std::move(task)));
}

// The list is not cleared, so entries can already be dead when it is walked again; the null test
// passes over them.
void dispose(const ObjectList& list) {
  for (const auto& entry : list) {
    if (eng::SceneObject* object = entry.get()) object->destroy();
  }
}

void replace_obj(const ObjectList& list, const std::string& src, const std::string& dst,
                 eng::SceneObject* rename_object) {
  // The old holders give up `src` before `rename_object` takes it. With `src` "w_box" and `dst`
  // "w_box_close", the listed window becomes "w_box_close" and the other object becomes "w_box",
  // so a later lookup of "w_box" finds the replacement. In the reverse order a listed
  // `rename_object` would be renamed away again.
  for (const auto& entry : list) {
    eng::SceneObject* object = entry.get();
    if (object && object->name() == src) object->set_name(dst);
  }
  if (rename_object) rename_object->set_name(src);
}

std::string window_state_key(std::string_view class_name) {
  std::string key;
  key.reserve(class_name.size());
  // One pass from left to right that matches anywhere, not just at the start: "w_a_w_b" gives
  // "a_b", and "arrow_key" gives "arrokey". Saved states are filed under the result, so a change
  // to this rule loses track of existing keys.
  for (size_t i = 0; i < class_name.size();) {
    // `compare` shortens its range at the end of the text, so the last character is compared alone
    // and is copied.
    if (class_name.compare(i, 2, "w_") == 0) {
      i += 2;
    } else {
      key += class_name[i++];
    }
  }
  return key;
}

void safety_item_use(ItemController* items, const std::string& item_name) {
  if (!items) return;
  for (const auto& box : items->ItemBoxs) {
    if (!box) continue;
    if (eng::SceneObject* icon = box->find_child(item_name)) {
      // Stops at the first hit, so a second icon of the same name in a later box stays.
      items->ItemUsed(icon);
      return;
    }
  }
}

void use_depend_item(QueryManager* query, ItemController* items, const std::string& name,
                     const std::string& state) {
  // The two steps are independent: the state is written even when no box holds the icon, and the
  // icon is used up even without a query layer. The write comes first, so the new state is already
  // in place when `ItemUsed` runs.
  if (query) query->UpdObjectData(name, state);
  safety_item_use(items, name);
}

eng::SceneObject* pager_content(const ObjectList& screens) {
  // The emptiness test must come first, because `front()` on an empty vector is undefined.
  if (screens.empty() || !screens.front()) return nullptr;
  auto* scroll = screens.front()->get_component<eng::ScrollRect>();
  return scroll ? scroll->content.get() : nullptr;
}

eng::SceneObject* screen_from_settings(const ScreenController* pager, WinType type) {
  if (!pager) return nullptr;
  const std::string letter = area_letter(type);
  for (const auto& setting : pager->settings) {
    // The first setting with the letter decides, even when its object is null; later settings are
    // not tried.
    if (setting.name == letter) return setting.obj.get();
  }
  return nullptr;
}

eng::SceneObject* screen_from_content(const ObjectList& screens, WinType type) {
  const std::string letter = area_letter(type);
  eng::SceneObject* page = page_in(pager_content(screens), letter);
  // This also covers a view without a scroll component or content, because `pager_content` then
  // answers null and `page_in` passes that on.
  if (!page && !screens.empty() && screens.front()) {
    page = page_in(screens.front()->find_child("Evacuation"), letter);
  }
  return page;
}

eng::SceneObject* screen_object(const ObjectList& screens, WinType type, const std::string& name) {
  eng::SceneObject* page = screen_from_content(screens, type);
  return page ? page->find(name) : nullptr;
}

eng::SceneObject* window_group(UpwinController* upwin, WinType type) {
  if (!upwin) return nullptr;
  // The property name is built from the letter, so area 2 reads "WinC". A property that cannot be
  // read gives null.
  eng::CallResult read = eng::read_property(*upwin, "Win" + area_letter(type));
  if (!read.done()) return nullptr;
  // A value of another type falls back to an empty reference, so the caller sees the same null as
  // for a group that is not set.
  return read.value.as<eng::Ref<eng::SceneObject>>().value_or(nullptr).get();
}

eng::SceneObject* reference_window(UpwinController* upwin, WinType type,
                                   const std::string& parent_name) {
  eng::SceneObject* group = window_group(upwin, type);
  return group ? group->find(parent_name) : nullptr;
}

void exec_object_init(const ObjectList& screens, WinType type, const std::string& name,
                      const std::string& stat) {
  eng::SceneObject* page = screen_from_content(screens, type);
  eng::SceneObject* target = page ? page->find(name) : nullptr;
  if (!target) return;
  for (auto& ref : components_of(*target)) {
    eng::Component* script = ref.get();
    if (!script || !takes_one_text(*script, "Init")) continue;
    // A call that completes ends the search, so at most one script takes the state; a failed call
    // moves on to the next component.
    if (eng::call(*script, "Init", {stat}).done()) return;
  }
}

void exec_init_after_unlock(const std::vector<std::string>& names, WinType type, bool win,
                            UpwinController* upwin, const ObjectList& screens) {
  // The holder is looked up once and serves all the names, so one call cannot mix windows and
  // pages.
  eng::SceneObject* holder = win ? window_group(upwin, type) : screen_from_content(screens, type);
  if (!holder) return;
  for (const std::string& name : names) {
    eng::SceneObject* target = holder->find(name);
    if (!target) continue;
    for (auto& ref : components_of(*target)) {
      eng::Component* script = ref.get();
      if (!script || !takes_one_text(*script, "InitTask")) continue;
      // Calls `InitTask` itself instead of `Init`, so the restore gate is bypassed and the effect
      // is there when this returns.
      eng::CallResult result = eng::call(*script, "InitTask", {std::string()});
      // The throw leaves the remaining scripts and names untouched, while those already run keep
      // their changes. The message carries the class, the object and the error.
      if (!result.done()) {
        throw std::runtime_error("InitTask of " + script->class_name() + " on " + name + ": " +
                                 result.error);
      }
    }
  }
}

}  // namespace game::object_scripts
