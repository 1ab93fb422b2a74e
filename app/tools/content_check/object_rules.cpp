// Where the area screens look for the objects of a row: the page's descendants by the row's name,
// the window group's windows "w_" + name (also with "_open" or "_close") and their insides.
#include "app/tools/content_check/object_rules.h"

#include <algorithm>
#include <set>

#include "app/tools/content_check/scene_tree.h"
#include "app/tools/content_check/sheet_rows.h"

namespace content_check {

void check_objects(const Content& content, const Tables& tables, Faults& out) {
  const std::string file = sheet_file(content, "OBJECTDATA");
  std::map<std::string, Node> pages;
  std::map<std::string, Node> groups;
  for (const char* letter : {"A", "B", "C", "D", "E", "F", "G"}) {
    pages[letter] = prefab_tree(content, std::string("areas/") + letter);
    groups[letter] = prefab_tree(content, std::string("areas/Win") + letter);
  }
  const Node views = prefab_tree(content, "items/Hiddens");
  const Node scene = scene_tree(content, "Game");
  const Node* pool = find_node(scene, "Hiddenbox");

  for (const Row& row : view_rows(content.sheets.at("OBJECTDATA"))) {
    if (row.line == 1 || row.cells.size() < 4) continue;
    const std::string& name = row.cell(1);
    const std::string& section = row.cell(3);
    if (tables.state_keys.contains(name)) continue;
    if (!pages.contains(section)) {
      out.push_back({file, row.line, "object-in-scene",
                     "\"" + name + "\" has section \"" + section + "\"; the areas are A to G"});
      continue;
    }
    const Node& page = pages[section];
    const Node& group = groups[section];
    bool found = page.holds(name) || group.holds(name) || views.holds(name);
    for (const char* suffix : {"", "_open", "_close"})
      found = found || group.child("w_" + name + suffix) != nullptr;
    // A key of a script's own (a lock's key on a window of another name).
    for (const Node* tree : {&page, &group, &views})
      found = found || tree->holds_class(name) || tree->holds_class("w_" + name);
    if (name.starts_with("item_")) {
      if (!pool || !pool->child(name)) {
        out.push_back({file, row.line, "object-in-scene",
                       "item \"" + name + "\" has no icon in UI/Itembox/Hiddenbox (" +
                           scene_file(content, "Game") + ")"});
      }
      continue;
    }
    if (!found) {
      out.push_back({file, row.line, "object-in-scene",
                     "\"" + name + "\" (section " + section + ") is neither on page " + section +
                         " (" + prefab_file(content, "areas/" + section) + ") nor a window \"w_" +
                         name + "\", an object or a script in " +
                         prefab_file(content, "areas/Win" + section)});
    }
  }

  // An item's script restores it at every stage start only from the item's own view.
  for (const Node& view : views.children) {
    if (tables.item_scripts.contains(view.name) &&
        std::find(view.classes.begin(), view.classes.end(), view.name) == view.classes.end()) {
      out.push_back({prefab_file(content, "items/views/" + view.name), 0, "item-script",
                     "the view \"" + view.name + "\" does not carry its script " + view.name +
                         ": the item is not restored at a stage's start"});
    }
  }

  // Every item given with the close-up opened (each has its "get_" block) shows its view there
  // and moves its icon into the bar.
  std::set<std::string> given;
  for (const DialogueKey& key : tables.dialogue_keys)
    if (key.key.starts_with("get_item_")) given.insert(key.key.substr(4));
  for (const std::string& item : given) {
    if (!views.child(item))
      out.push_back({prefab_file(content, "items/Hiddens"), 0, "item-view",
                     "item \"" + item +
                         "\" is given with the close-up opened but has no close-up view (the "
                         "close-up shows empty)"});
    if (!pool || !pool->child(item))
      out.push_back({scene_file(content, "Game"), 0, "item-view",
                     "item \"" + item + "\" is given but has no icon in UI/Itembox/Hiddenbox"});
  }
}

}  // namespace content_check
