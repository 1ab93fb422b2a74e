// Scene catalogue, checks, scene builds, prefabs and clones.
#include "engine/scene/scene_loader.h"

#include <algorithm>

#include "engine/assets/bundles.h"

namespace eng {

using nlohmann::json;

namespace {
// "Room/Box/Lid" gives "Room/Box"; a root such as "Room" gives the empty path, which SceneBuilder
// takes as the top of the file.
std::string parent_of(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool ends_with(std::string_view text, std::string_view suffix) {
  // The length test must come first: with a longer suffix the unsigned subtraction would wrap
  // around and substr would throw.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}
}  // namespace

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {
  // Both callbacks capture this loader, so it must stay alive and in place as long as the engine
  // may call them.
  engine_.set_scene_source({[this](const std::string& name) { return has_scene(name); },
                            [this](Engine&, const std::string& name) { build_scene(name); }});
}

// ---- catalogue --------------------------------------------------------------------------------

void SceneLoader::add_scene(std::string name, std::string label, std::string text) {
  // A scene added under a name already in use replaces the earlier one.
  scenes_[std::move(name)] = {std::move(label), std::move(text)};
}

// Registers each scene asset under its file name without folders or suffix, keeping the full asset
// path as the label for messages. Scenes of the same file name in two folders therefore share one
// entry, and the later one wins. False means the bundle did not load; a bundle without scenes
// still gives true.
bool SceneLoader::add_scenes_from_bundle(const std::string& bundle_name) {
  Bundle* bundle = engine_.service<Bundles>().load(bundle_name);
  if (!bundle) return false;
  for (const std::string& path : bundle->asset_names()) {
    if (!ends_with(path, kSceneSuffix)) continue;
    std::string stem = path.substr(0, path.size() - kSceneSuffix.size());
    size_t slash = stem.rfind('/');
    std::string name = slash == std::string::npos ? stem : stem.substr(slash + 1);
    add_scene(name, path, *bundle->find(path));
  }
  return true;
}

bool SceneLoader::has_scene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

std::vector<std::string> SceneLoader::scene_names() const {
  std::vector<std::string> out;
  for (auto& [name, file] : scenes_) out.push_back(name);
  return out;
}

// ---- checks -----------------------------------------------------------------------------------

std::optional<json> SceneLoader::parse(const std::string& label, const std::string& text,
                                       std::vector<std::string>& errors) const {
  try {
    return json::parse(text);
  } catch (const json::exception& e) {
    // A syntax error, or a number beyond any double (such as 1e400), which the reader reports
    // as out of range.
    errors.push_back(label + ": not valid JSON: " + e.what());
    return std::nullopt;
  }
}

std::vector<std::string> SceneLoader::check_document(const std::string& label, const json& doc,
                                                     bool prefab, PrefabIndex* index) {
  // Both kinds of file go through the same check and differ only in this key and in whether it
  // holds one node or a list.
  const char* body = prefab ? "root" : "objects";
  if (!doc.is_object() || !doc.contains(body)) {
    return {label + ": a " + (prefab ? "prefab" : "scene") + " file is an object with \"" + body + "\""};
  }
  std::vector<std::string> errors;
  for (auto& [key, value] : doc.items()) {
    if (key != body && key != "about") errors.push_back(label + ": unknown key \"" + key + "\"");
  }
  // The record only supplies the label here; its document stays unset because a check creates no
  // objects that would need it.
  auto record = std::make_shared<BuildRecord>();
  record->label = label;
  SceneBuilder builder(engine_, SceneBuilder::Mode::kCheck, record);
  if (prefab) {
    builder.add(doc[body], "", nullptr);
    // The root is added at the empty path, so its path is just its name, for an instance root the
    // name it resolves to.
    if (index) index->root_name = builder.last_path();
  } else if (!doc[body].is_array()) {
    errors.push_back(label + ": \"objects\" must be a list");
  } else {
    for (auto& node : doc[body]) builder.add(node, "", nullptr);
  }
  for (auto& e : builder.finish()) errors.push_back(std::move(e));
  if (index) {
    // Every path of a prefab file starts with its root's.
    const size_t root_length = index->root_name.size();
    for (auto& [path, node] : builder.nodes()) {
      // With root "Box" of length 3, "Box" becomes the empty path and "Box/Lid" becomes "Lid", the
      // cut at 4 taking the slash too. The node pointers lead into doc, so whoever asks for an
      // index must keep doc alive with it.
      index->nodes.emplace(path.size() == root_length ? "" : path.substr(root_length + 1), node);
    }
    index->instanced = builder.instanced();
  }
  return errors;
}

std::vector<std::string> SceneLoader::check_scene(const std::string& label, const std::string& text) {
  std::vector<std::string> errors;
  if (auto doc = parse(label, text, errors)) return check_document(label, *doc, false);
  return errors;
}

std::vector<std::string> SceneLoader::check_prefab(const std::string& label, const std::string& text) {
  std::vector<std::string> errors;
  // No index is requested, as the document is gone when this returns and its node pointers would
  // dangle.
  if (auto doc = parse(label, text, errors)) return check_document(label, *doc, true);
  return errors;
}

void SceneLoader::report(const std::vector<std::string>& errors) const {
  for (auto& e : errors) engine_.log().error(e);
}

// ---- builds -----------------------------------------------------------------------------------

void SceneLoader::build_scene(const std::string& name) {
  // The name must be in the catalogue, since the lookup is used without a test; has_scene()
  // answers that. Unlike the instantiate methods this opens no build scope, so the caller has to
  // be inside one.
  const File& file = scenes_.find(name)->second;
  std::vector<std::string> errors;
  std::optional<json> doc = parse(file.label, file.text, errors);
  // The whole file is checked before anything is created, so a scene with errors leaves no
  // half-built tree behind.
  if (doc) errors = check_document(file.label, *doc, false);
  if (!errors.empty()) {
    report(errors);
    engine_.log().error("scene \"" + name + "\" has errors: nothing built");
    return;
  }
  auto record = std::make_shared<BuildRecord>();
  record->label = file.label;
  // The document moves to its final place before the build, because the origins recorded during it
  // point into its nodes and are used for later clones.
  record->doc = std::make_shared<const json>(std::move(*doc));
  SceneBuilder builder(engine_, SceneBuilder::Mode::kBuild, record);
  for (auto& node : record->doc->at("objects")) builder.add(node, "", nullptr);
  report(builder.finish());
  remember(builder);
}

// Files each built object's origin under its instance id, which is how instantiate finds the data
// to clone from. Objects already destroyed during the build are skipped.
void SceneLoader::remember(const SceneBuilder& builder) {
  for (const NodeOrigin& origin : builder.built()) {
    if (SceneObject* o = origin.object.get()) origins_[o->instance_id()] = origin;
  }
  // Forget destroyed objects now and then, so repeated builds do not grow the table.
  if (origins_.size() > 2 * origins_pruned_at_ + 256) {
    std::erase_if(origins_, [](auto& entry) { return !entry.second.object; });
    // Sets the next threshold from the survivors: with 100 left, the next sweep waits until the
    // table exceeds 2 * 100 + 256 = 456 entries, so sweeps stay rare as the table grows.
    origins_pruned_at_ = origins_.size();
  }
}

// The outer builder mostly carries results: add_prefab does the work in a nested build, and its
// origins and errors are collected here. The rename comes last and disturbs no references, as
// those go by file path and not by the object's current name.
SceneObject* SceneLoader::instantiate(const Prefab& prefab, SceneObject* parent) {
  engine_.begin_build();
  auto record = std::make_shared<BuildRecord>();
  record->label = prefab.label();
  record->doc = prefab.document();
  SceneBuilder builder(engine_, SceneBuilder::Mode::kBuild, record);
  SceneObject* root = builder.add_prefab(prefab, parent);
  report(builder.finish());
  remember(builder);
  if (root) root->set_name(root->name() + "(Clone)");
  engine_.end_build(false);
  return root;
}

// Builds the object anew from its file node instead of copying the live one, so values changed
// since the build are not carried over, except for the name and active flag set below. Only
// objects with a remembered origin can be cloned.
SceneObject* SceneLoader::instantiate(SceneObject& original, SceneObject* parent) {
  auto it = origins_.find(original.instance_id());
  // The entry must also lead back to this very object, so that one left by a destroyed object is
  // not used.
  if (it == origins_.end() || it->second.object.get() != &original) {
    engine_.log().error("cannot clone " + original.path() + ": it was not built from a file");
    return nullptr;
  }
  // A copy, because remember() adds to origins_ and may prune it; it also holds the record, and
  // with it the document, through the build.
  const NodeOrigin origin = it->second;
  engine_.begin_build();
  auto record = std::make_shared<BuildRecord>();
  record->label = origin.record->label;
  record->doc = origin.record->doc;
  // Lets references that leave the cloned subtree find the objects of the original build.
  record->outer = origin.record;
  SceneBuilder builder(engine_, SceneBuilder::Mode::kBuild, record);
  // Keeping the original parent path gives the clone the same file paths: when "Room/Box" is
  // cloned, a reference to "Room/Box/Lid" finds the new lid, while "Room/Door" is looked up in the
  // outer build.
  SceneObject* root = builder.add(*origin.node, parent_of(origin.path), parent);
  report(builder.finish());
  remember(builder);
  if (root) {
    root->set_name(original.name() + "(Clone)");
    // The build applied the file's setting, but the original may have been switched since.
    root->set_active(original.active_self());
  }
  engine_.end_build(false);
  return root;
}

// ---- prefabs ----------------------------------------------------------------------------------

void SceneLoader::add_prefab(std::string path, std::string label, std::string text) {
  // Drops every cached prefab, not just this path, since others may contain instances checked
  // against the old text. Prefabs still held elsewhere live on through their shared pointers.
  prefabs_.clear();
  prefab_files_[std::move(path)] = {std::move(label), std::move(text)};
}

PrefabPtr SceneLoader::load_prefab(const std::string& path) {
  std::vector<std::string> errors;
  PrefabPtr prefab = load_prefab(path, errors);
  report(errors);
  return prefab;
}

// Looks in the cache, then among the registered files, then in the resources bundle. Only a prefab
// whose check found no errors is cached; a failed one gives null and is read and reported again at
// the next request.
PrefabPtr SceneLoader::load_prefab(const std::string& path, std::vector<std::string>& errors) {
  if (auto it = prefabs_.find(path); it != prefabs_.end()) return it->second;
  // prefabs_loading_ is the stack of prefabs now being checked. If A places B and B places A, the
  // stack holds A, B when A is asked for again, and the message shows "A -> B -> A". Without this
  // test the checks would recurse without end.
  if (auto loop = std::find(prefabs_loading_.begin(), prefabs_loading_.end(), path);
      loop != prefabs_loading_.end()) {
    std::string chain;
    for (; loop != prefabs_loading_.end(); ++loop) chain += *loop + " -> ";
    errors.push_back("prefab \"" + path + "\" refers to itself: " + chain + path);
    return nullptr;
  }
  File file;
  if (auto it = prefab_files_.find(path); it != prefab_files_.end()) {
    file = it->second;
  } else if (Bundle* bundle = engine_.service<Bundles>().load_if_present(kResourcesBundle)) {
    std::string asset = path + std::string(kPrefabSuffix);
    if (const std::string* text = bundle->find(asset)) file = {asset, *text};
  }
  if (file.label.empty()) {
    errors.push_back("no prefab \"" + path + "\"");
    return nullptr;
  }
  std::vector<std::string> found;
  std::optional<json> parsed = parse(file.label, file.text, found);
  if (!parsed) {
    errors.insert(errors.end(), found.begin(), found.end());
    return nullptr;
  }
  // The index points into the document, so it is checked where it will stay.
  auto doc = std::make_shared<const json>(std::move(*parsed));
  PrefabIndex index;
  // Checking can come back into load_prefab for nested instances and prefab fields, so the path is
  // on the stack for exactly that time and is taken off before the errors are looked at.
  prefabs_loading_.push_back(path);
  found = check_document(file.label, *doc, true, &index);
  prefabs_loading_.pop_back();
  if (!found.empty()) {
    errors.insert(errors.end(), found.begin(), found.end());
    return nullptr;
  }
  // Moving doc hands over the pointer and leaves the JSON where it is, so the node pointers in the
  // index stay valid.
  auto prefab = std::make_shared<const Prefab>(path, file.label, std::move(doc), std::move(index));
  prefabs_[path] = prefab;
  return prefab;
}

// Null in the data is a valid "no prefab" and raises no error. For an unusable path the loader
// logs the details itself, and the context adds an error naming the field that asked. As checks
// run codecs too, a scene check also loads and checks the prefabs its fields name.
void FieldCodec<PrefabPtr>::load(PrefabPtr& out, const json& j, FieldLoadContext& ctx) {
  out = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) return ctx.fail("expected a prefab path or null");
  out = ctx.engine().service<SceneLoader>().load_prefab(j.get<std::string>());
  if (!out) ctx.fail("no usable prefab \"" + j.get<std::string>() + "\"");
}

}  // namespace eng
