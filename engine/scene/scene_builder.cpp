// Checking and building object nodes.
#include "engine/scene/scene_builder.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/reflect/class_info.h"
#include "engine/scene/scene_loader.h"

namespace eng {

using nlohmann::json;

// An entry in this record decides the result even when its object is gone: the answer is then null
// and the outer builds are not asked. For a clone this makes paths inside the cloned subtree lead
// to the copies, while paths outside it fall through to the build it was cloned from.
SceneObject* BuildRecord::find(const std::string& path) const {
  auto it = objects.find(path);
  if (it != objects.end()) return it->second.get();
  return outer ? outer->find(path) : nullptr;
}

SceneBuilder::SceneBuilder(Engine& engine, Mode mode, std::shared_ptr<BuildRecord> record)
    : engine_(engine), mode_(mode), record_(std::move(record)) {}

// Joins the object path, the member being read and the scope suffix of a nested value, so a bad
// pivot on Room/Box is placed at "Room/Box: rect.pivot". Errors raised before any path is known
// are placed at "(file)".
std::string SceneBuilder::where() const {
  std::string out = object_path_.empty() ? std::string("(file)") : object_path_;
  if (!member_.empty()) out += ": " + member_;
  return out + scope();
}

// While finish() resolves references, object_path_ still names the last node added, so the place
// stored with the pending reference is used instead.
void SceneBuilder::fail(const std::string& message) {
  std::string at = resolving_ ? resolving_->where : where();
  errors_.push_back(record_->label + ": " + at + ": " + message);
}

// Handles the node first, then its rect, components and children, recursing with this node's path.
// Null comes back for a malformed node, but also for every node in check mode, so callers must
// judge success by the errors and not by the pointer.
SceneObject* SceneBuilder::add(const json& node, const std::string& parent_path, SceneObject* parent) {
  object_path_ = parent_path;
  member_.clear();
  if (!node.is_object()) {
    fail("an object must be a JSON object");
    return nullptr;
  }
  // Instances branch off before the name test because their name is optional.
  if (node.contains("prefab")) return add_instance(node, parent_path, parent);
  if (!node.contains("name") || !node["name"].is_string() || node["name"].get<std::string>().empty()) {
    fail("an object needs a \"name\" text");
    return nullptr;
  }
  const std::string name = node["name"].get<std::string>();
  const std::string path = parent_path.empty() ? name : parent_path + "/" + name;
  object_path_ = path;
  // An unknown key is reported without stopping, so one pass can still collect the errors of the
  // rest of the subtree.
  for (auto& [key, value] : node.items()) {
    if (key != "name" && key != "active" && key != "rect" && key != "components" && key != "children") {
      fail("unknown key \"" + key + "\"");
    }
  }

  SceneObject* object = nullptr;
  if (mode_ == Mode::kBuild) {
    object = &engine_.create_object(name, parent);
    // emplace keeps the first object at a path: with two siblings named "Lid", references to that
    // path reach the first, while built_ lists both.
    record_->objects.emplace(path, Ref<SceneObject>(object));
    // The origin points at the JSON node itself, so the record's document has to stay alive as
    // long as the origin; sharing the record ensures that.
    built_.push_back({record_, &node, path, Ref<SceneObject>(object)});
  } else {
    nodes_.emplace(path, &node);
  }

  // In check mode object is null here, and the add_ helpers then validate the values without
  // applying them.
  if (node.contains("active")) add_active(node["active"], object);
  if (node.contains("rect")) add_rect(node["rect"], object);
  if (node.contains("components")) {
    if (!node["components"].is_array()) {
      fail("\"components\" must be a list");
    } else {
      for (auto& component : node["components"]) {
        object_path_ = path;
        add_component(component, object);
      }
    }
  }
  member_.clear();
  if (node.contains("children")) {
    if (!node["children"].is_array()) {
      object_path_ = path;
      fail("\"children\" must be a list");
    } else {
      for (auto& child : node["children"]) add(child, path, object);
    }
  }
  // The children moved object_path_ to their own paths. Putting it back makes last_path() give
  // this node's path, from which add_prefab and check_document take the length of the root's
  // prefix.
  object_path_ = path;
  return object;
}

// Loads the prefab through SceneLoader, then either merges its checked nodes into this file's
// paths or builds a copy of it, and finally applies the instance's own name, active flag and rect
// on top.
SceneObject* SceneBuilder::add_instance(const json& node, const std::string& parent_path,
                                        SceneObject* parent) {
  const json& source = node["prefab"];
  if (!source.is_string() || source.get<std::string>().empty()) {
    fail("\"prefab\" must be a resource path text");
    return nullptr;
  }
  const std::string resource = source.get<std::string>();
  if (node.contains("name") && (!node["name"].is_string() || node["name"].get<std::string>().empty())) {
    fail("an instance's \"name\" must be a text");
    return nullptr;
  }
  std::vector<std::string> errors;
  PrefabPtr prefab = engine_.service<SceneLoader>().load_prefab(resource, errors);
  // Without a usable prefab the path still names the spot, by the resource's last part.
  std::string name = node.contains("name") ? node["name"].get<std::string>()
                     : prefab              ? prefab->index().root_name
                                           : resource.substr(resource.rfind('/') + 1);
  const std::string path = parent_path.empty() ? name : parent_path + "/" + name;
  object_path_ = path;
  for (auto& [key, value] : node.items()) {
    if (key == "components" || key == "children") {
      fail("\"" + key + "\" cannot stand beside \"prefab\": an instance takes only \"name\", "
           "\"active\" and \"rect\"; change the prefab instead");
    } else if (key != "prefab" && key != "name" && key != "active" && key != "rect") {
      fail("unknown key \"" + key + "\"");
    }
  }
  // Held back until object_path_ names the instance, so that the prefab's errors are placed there
  // and not at its parent.
  for (const std::string& e : errors) fail(e);

  SceneObject* root = nullptr;
  if (prefab) {
    // nodes_ is about to receive pointers into this prefab's document, so the prefab has to be
    // kept alive along with them.
    instanced_.push_back(prefab);
    if (mode_ == Mode::kCheck) {
      for (auto& [below, prefab_node] : prefab->index().nodes) {
        // Index paths are relative to the prefab's root: for an instance at "Room/Box", the entry
        // "Lid/Knob" becomes "Room/Box/Lid/Knob" and the empty one becomes "Room/Box". This lets
        // the file's references into the instance be checked.
        nodes_.emplace(below.empty() ? path : path + "/" + below, prefab_node);
      }
    } else if ((root = add_prefab(*prefab, parent, path))) {
      root->set_name(name);
      // add_prefab left out the root's origin. Recording the instance node here means that cloning
      // this object goes through add_instance again and gets the instance's overrides, not just
      // the bare prefab.
      built_.push_back({record_, &node, path, Ref<SceneObject>(root)});
    }
    object_path_ = path;
  }
  // Applied after the copy is built, so the instance's value wins; without the key the prefab's
  // own setting stays.
  if (node.contains("active")) add_active(node["active"], root);
  if (node.contains("rect")) {
    if (root) root->rect() = RectTransform{};  // replaced whole, not merged with the prefab's
    add_rect(node["rect"], root);
  }
  return root;
}

// Runs a nested builder with its own record, which has no outer build, so references inside the
// prefab can only find objects of this copy. They are resolved here by copy.finish(), before the
// placing file resolves its own. The copy's errors already carry the prefab's label and are
// appended without passing through fail().
SceneObject* SceneBuilder::add_prefab(const Prefab& prefab, SceneObject* parent, const std::string& at) {
  auto record = std::make_shared<BuildRecord>();
  record->label = prefab.label();
  record->doc = prefab.document();
  SceneBuilder copy(engine_, Mode::kBuild, record);
  SceneObject* root = copy.add(prefab.root(), "", parent);
  for (std::string& e : copy.finish()) errors_.push_back(std::move(e));
  // Each origin moved over keeps the copy's record, so cloning an inner object later resolves its
  // paths within that copy. The root is skipped only when `at` is given, since add_instance then
  // records it.
  for (NodeOrigin& origin : copy.built_) {
    if (at.empty() || origin.object.get() != root) built_.push_back(std::move(origin));
  }
  if (root && !at.empty()) {
    // Every path of the copy starts with its root's path.
    const size_t root_length = copy.last_path().size();
    // Swaps the root's name for the instance path: with root "Box" and `at` "Room/Crate",
    // "Box/Lid" loses its first 3 characters and is stored as "Room/Crate/Lid". The placing file
    // can then refer to objects inside the instance.
    for (auto& [path, object] : record->objects) record_->objects.emplace(at + path.substr(root_length), object);
  }
  return root;
}

void SceneBuilder::add_active(const json& value, SceneObject* object) {
  if (!value.is_boolean()) {
    fail("\"active\" must be true or false");
  } else if (object) {
    object->set_active(value.get<bool>());
  }
}

// Without an object the values are read into a scratch transform, so the same codecs run and the
// same errors appear. Keys left out keep whatever the target already holds, which is why
// add_instance resets the rect first.
void SceneBuilder::add_rect(const json& rect, SceneObject* object) {
  member_ = "rect";
  if (!rect.is_object()) {
    fail("expected an object");
    member_.clear();
    return;
  }
  RectTransform scratch;
  RectTransform& r = object ? object->rect() : scratch;
  for (auto& [key, value] : rect.items()) {
    // Lives for one key only, so that a failure names that key and the suffix does not carry over
    // to the next.
    FieldScope scope(*this, "." + key);
    if (key == "anchor_min") FieldCodec<Vec2>::load(r.anchor_min, value, *this);
    else if (key == "anchor_max") FieldCodec<Vec2>::load(r.anchor_max, value, *this);
    else if (key == "pivot") FieldCodec<Vec2>::load(r.pivot, value, *this);
    else if (key == "size") FieldCodec<Vec2>::load(r.size_delta, value, *this);
    else if (key == "position") FieldCodec<Vec2>::load(r.anchored_position, value, *this);
    else if (key == "rotation") FieldCodec<float>::load(r.rotation, value, *this);
    else if (key == "scale") FieldCodec<Vec2>::load(r.scale, value, *this);
    else fail("unknown key");
  }
  member_.clear();
}

// Validates the class and keys, obtains a component to read into, then hands each field to the
// codec registered for it. Problems with the class end the call; a bad field does not keep the
// others from loading.
void SceneBuilder::add_component(const json& node, SceneObject* object) {
  member_.clear();
  if (!node.is_object() || !node.contains("class") || !node["class"].is_string()) {
    fail("a component needs a \"class\" text");
    return;
  }
  const std::string class_name = node["class"].get<std::string>();
  const ClassInfo* info = engine_.registry().find(class_name);
  if (!info) {
    fail("unknown component \"" + class_name + "\"");
    return;
  }
  if (!info->creatable()) {
    fail("component \"" + class_name + "\" cannot be created (abstract)");
    return;
  }
  for (auto& [key, value] : node.items()) {
    if (key != "class" && key != "enabled" && key != "fields") fail("unknown key \"" + key + "\"");
  }

  // Checking reads the fields into a detached instance, so that every codec runs as in a build.
  std::unique_ptr<Component> detached;
  Component* component = nullptr;
  if (mode_ == Mode::kBuild) {
    component = object->add_component(class_name);
    if (!component) return fail("component \"" + class_name + "\" could not be added");
  } else {
    // This instance is destroyed on return, though callbacks queued by its fields may still refer
    // to it. That holds only because resolve() never calls them in check mode.
    detached = info->create();
    component = detached.get();
  }
  if (node.contains("enabled")) {
    if (!node["enabled"].is_boolean()) fail("\"enabled\" must be true or false");
    else if (mode_ == Mode::kBuild && !node["enabled"].get<bool>()) component->set_enabled(false);
  }
  if (!node.contains("fields")) return;
  const json& fields = node["fields"];
  if (!fields.is_object()) {
    fail("\"fields\" must be an object");
    return;
  }
  for (auto& [key, value] : fields.items()) {
    member_ = class_name + "." + key;
    const SerializedField* field = info->find_field(key);
    if (!field) {
      // Names just the class as the place, since the message itself carries the unknown field's
      // name.
      member_ = class_name;
      fail("unknown field \"" + key + "\"");
      continue;
    }
    field->load(*component, value, *this);
  }
  member_.clear();
}

// The target may stand later in the file, so the reference only joins the queue for finish(). Its
// place is captured now, while the path and member still describe the field being read; the empty
// class name marks it as an object reference.
void SceneBuilder::resolve_object(const std::string& path, std::function<void(SceneObject*)> assign) {
  pending_.push_back({where(), path, {}, std::move(assign), {}});
}

void SceneBuilder::resolve_component(const std::string& path, const std::string& class_name,
                                     std::function<void(Component*)> assign) {
  // An unknown class is reported at once and never queued, so assign is not called for it.
  if (!engine_.registry().find(class_name)) {
    fail("no component class \"" + class_name + "\"");
    return;
  }
  pending_.push_back({where(), path, class_name, {}, std::move(assign)});
}

// Judges by the JSON alone, because check mode has no objects. A component of a derived class
// satisfies a request for its base through is_a, and malformed entries are passed over, as
// add_component reports those itself.
bool SceneBuilder::node_has_component(const json& node, const std::string& class_name) const {
  if (!node.contains("components") || !node["components"].is_array()) return false;
  for (auto& c : node["components"]) {
    if (!c.is_object() || !c.contains("class") || !c["class"].is_string()) continue;
    const ClassInfo* info = engine_.registry().find(c["class"].get<std::string>());
    if (info && info->is_a(class_name)) return true;
  }
  return false;
}

void SceneBuilder::resolve(const Pending& p) {
  const bool wants_component = !p.class_name.empty();
  if (mode_ == Mode::kCheck) {
    // Nothing was built: check the target against the file's nodes; never assign.
    auto it = nodes_.find(p.path);
    if (it == nodes_.end()) return fail("dangling reference \"" + p.path + "\"");
    if (wants_component && !node_has_component(*it->second, p.class_name)) {
      fail("\"" + p.path + "\" has no " + p.class_name);
    }
    return;
  }
  SceneObject* target = record_->find(p.path);
  if (!target) {
    fail("dangling reference \"" + p.path + "\"");
  } else if (wants_component && !target->get_component(p.class_name)) {
    fail("\"" + p.path + "\" has no " + p.class_name);
  }
  if (wants_component) {
    // The callback runs even after a failure, with null, so a field whose reference could not be
    // resolved is set to null.
    p.assign_component(target ? target->get_component(p.class_name) : nullptr);
  } else {
    p.assign_object(target);
  }
}

// Call it after the last add. Taking the queue out first keeps the list being walked, and the
// pointer in resolving_, steady while callbacks run, and a second call does not resolve the same
// references again. The result holds the errors from adding nodes as well as those from
// references.
std::vector<std::string> SceneBuilder::finish() {
  std::vector<Pending> pending;
  pending.swap(pending_);
  for (const Pending& p : pending) {
    resolving_ = &p;
    resolve(p);
    resolving_ = nullptr;
  }
  return errors_;
}

}  // namespace eng
