// Lookups over the object tree (by name, by path, global, by class) and tree edits (reparent,
// sibling order, detaching children).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "tests/engine/probe.h"
#include "tests/support/engine_fixture.h"

namespace {

using enginetest::Probe;
using enginetest::ProbeB;
using Lines = std::vector<std::string>;

// Root
//   UI
//     Panel (inactive)
//       Button
//     Label
//   Label           (a second "Label", later in depth-first order)
// Dup
// Dup
//   X
class TreeTest : public testsupport::EngineTest {
 protected:
  // Creation order matters here: objects made without a parent become roots, and siblings keep the
  // order they were made in. The Label under UI is made before the one under Root, and UI itself
  // comes first, so a depth-first search by name meets Root/UI/Label before Root/Label.
  TreeTest() {
    auto& root = engine.create_object("Root");
    auto& ui = engine.create_object("UI", &root);
    auto& panel = engine.create_object("Panel", &ui);
    // Only Panel itself is switched off. Button is inactive through its parent, which is what the
    // include-inactive cases rely on.
    panel.set_active(false);
    engine.create_object("Button", &panel);
    engine.create_object("Label", &ui);
    engine.create_object("Label", &root);
    engine.create_object("Dup");
    // The inner call makes the second Dup and hands it over as the parent of X. The first Dup
    // stays empty, so the path Dup/X resolves only if the search goes on to the next root of the
    // same name.
    engine.create_object("X", &engine.create_object("Dup"));
  }
  // Dereferences the lookup without a null check, so a test may use it only while an active object
  // named Root exists.
  eng::SceneObject& root() { return *engine.find("Root"); }
  // Turns a failed lookup into the text "null", so the tables can hold hits and misses alike as
  // plain strings.
  static std::string path_of(const eng::SceneObject* o) { return o ? o->path() : "null"; }
};

// Local find starts at the object itself: one name matches direct children only, a path goes down
// one level per part, and an empty query gives back the object.
TEST_F(TreeTest, LocalLookupsByNameAndPathIncludeInactiveChildren) {
  struct Case {
    const char* query;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"UI", "Root/UI"},
      {"UI/Panel", "Root/UI/Panel"},
      {"UI/Panel/Button", "Root/UI/Panel/Button"},  // through an inactive object
      {"Label", "Root/Label"},                      // a direct child only
      {"UI/Label", "Root/UI/Label"},
      {"ui", "null"},  // case-sensitive
      {"UI/Nope", "null"},
      {"Button", "null"},  // not a direct child
      {"", "Root"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(path_of(root().find(c.query)), c.expected) << c.query;
  }
  EXPECT_EQ(path_of(root().find_child("UI")), "Root/UI");
  EXPECT_EQ(path_of(root().find("UI")->find_child("Panel")), "Root/UI/Panel");
}

TEST_F(TreeTest, GlobalFindByNameOrPath) {
  struct Case {
    const char* query;
    bool include_inactive;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"Label", false, "Root/UI/Label"},  // depth first: the one under UI comes first
      {"Button", false, "null"},          // under an inactive object
      {"Button", true, "Root/UI/Panel/Button"},
      {"Root/UI/Panel/Button", false, "null"},
      {"Root/UI/Panel/Button", true, "Root/UI/Panel/Button"},
      {"/Root/Label", false, "Root/Label"},
      {"UI/Label", false, "null"},  // a path starts at a root
      {"Dup/X", false, "Dup/X"},    // the second root of that name has it
      {"X", false, "Dup/X"},
      {"Nope", true, "null"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(path_of(engine.find(c.query, c.include_inactive)), c.expected)
        << c.query << (c.include_inactive ? " (inactive too)" : "");
  }
  // The first "Label" found is the one under UI. Once it is renamed, the same query falls through
  // to Root/Label, so lookups must go by current names.
  engine.find("Label")->set_name("Caption");
  EXPECT_EQ(path_of(engine.find("Caption")), "Root/UI/Caption");
  EXPECT_EQ(path_of(engine.find("Label")), "Root/Label");
}

// ProbeB derives from Probe, so a ProbeB answers to its own class and to its bases, both by
// template type and by class name, while a plain Probe does not answer to ProbeB.
TEST_F(TreeTest, ComponentsByExactClassAndByBaseClass) {
  auto& label = *engine.find("Label");
  label.add_component<ProbeB>();
  auto* button = engine.find("Button", true);
  button->add_component<Probe>();

  EXPECT_NE(label.get_component<ProbeB>(), nullptr);
  EXPECT_EQ(label.get_component<Probe>(), label.get_component<ProbeB>());  // by base class
  EXPECT_EQ(label.get_component("ProbeB"), label.get_component<ProbeB>());
  EXPECT_EQ(label.get_component("Probe"), label.get_component<ProbeB>());
  EXPECT_EQ(label.get_component("Behaviour"), label.get_component<ProbeB>());
  EXPECT_EQ(button->get_component<ProbeB>(), nullptr);  // a base is not its derived class
  EXPECT_EQ(button->get_component("ProbeB"), nullptr);

  // The ProbeB on the label counts as a Probe, which gives 1 here. Including inactive objects adds
  // the button's Probe and gives 2.
  EXPECT_EQ(engine.find_components<Probe>().size(), 1u);  // the button's is inactive
  EXPECT_EQ(engine.find_components<Probe>(true).size(), 2u);
  EXPECT_EQ(engine.find_components("Probe", true).size(), 2u);
  EXPECT_EQ(engine.find_components("ProbeB", true).size(), 1u);
  EXPECT_EQ(engine.find_component<ProbeB>(), label.get_component<ProbeB>());
  EXPECT_EQ(root().get_components_in_children<Probe>(true).size(), 2u);
  EXPECT_EQ(root().get_component_in_children<Probe>(), label.get_component<Probe>());
}

TEST_F(TreeTest, ReparentKeepsIdentityAndReferences) {
  auto* label = engine.find("Label");
  auto& script = label->add_component<Probe>();
  eng::Ref<eng::SceneObject> ref(label);
  eng::Ref<Probe> script_ref(script);
  int id = label->instance_id();

  // The move must keep the same object: references, the script and the instance id all stay valid,
  // and only the path changes. UI held Panel and Label, so one child is left.
  label->set_parent(engine.find("Dup/X"));
  EXPECT_EQ(ref.get(), label);
  EXPECT_EQ(script_ref.get(), &script);
  EXPECT_EQ(label->instance_id(), id);
  EXPECT_EQ(label->path(), "Dup/X/Label");
  EXPECT_EQ(engine.find("Root/UI")->child_count(), 1u);

  // A null parent makes the object a root, placed after the existing roots.
  label->set_parent(nullptr);
  EXPECT_EQ(label->path(), "Label");
  EXPECT_EQ(engine.roots().back(), label);

  // Putting Root under its own descendant, or under itself, would close a loop in the tree, so
  // both are refused with an exception.
  EXPECT_THROW(root().set_parent(engine.find("Root/UI")), std::logic_error);
  EXPECT_THROW(root().set_parent(&root()), std::logic_error);
}

TEST_F(TreeTest, SiblingOrderEdits) {
  auto& ui = *engine.find("Root/UI");
  // Reads the children afresh on each call, so every expectation sees the order after the edit
  // just before it.
  auto names = [&] {
    Lines out;
    for (auto& c : ui.children()) out.push_back(c->name());
    return out;
  };
  engine.create_object("Third", &ui);
  EXPECT_EQ(names(), (Lines{"Panel", "Label", "Third"}));
  ui.find("Panel")->set_as_last_sibling();
  EXPECT_EQ(names(), (Lines{"Label", "Third", "Panel"}));
  ui.find("Panel")->set_as_first_sibling();
  EXPECT_EQ(names(), (Lines{"Panel", "Label", "Third"}));
  // Index 1 puts Third between Panel and Label, which pushes Label from 1 to 2.
  ui.find("Third")->set_sibling_index(1);
  EXPECT_EQ(names(), (Lines{"Panel", "Third", "Label"}));
  EXPECT_EQ(ui.find("Label")->sibling_index(), 2);
}

TEST_F(TreeTest, DetachChildrenMovesThemToTheRootsInOrderAtOnce) {
  auto& panel = *engine.find("Panel", true);
  auto& second = engine.create_object("Second", &panel);
  second.add_component<Probe>();  // inactive under the panel: not awake yet
  engine.find("Button", true)->add_component<Probe>();
  // Button came with the fixture and Second was added after it, so they must arrive at the end of
  // the roots in that order.
  panel.detach_children();
  EXPECT_EQ(panel.child_count(), 0u);
  auto roots = engine.roots();
  ASSERT_GE(roots.size(), 2u);
  EXPECT_EQ(roots[roots.size() - 2]->name(), "Button");
  EXPECT_EQ(roots.back()->name(), "Second");
  // Both wake once they are all out: activity follows their new place.
  EXPECT_EQ(engine.service<enginetest::Journal>().lines,
            (Lines{"Button:awake", "Button:enable", "Second:awake", "Second:enable"}));
  // No include-inactive flag is needed now, since Button no longer sits under the inactive Panel.
  EXPECT_EQ(engine.find("Button"), roots[roots.size() - 2]);
}

TEST_F(TreeTest, InstanceIdsAreUnique) {
  std::vector<int> ids;
  for (auto* o : engine.roots()) ids.push_back(o->instance_id());
  ids.push_back(engine.find("Button", true)->instance_id());
  // Sorting brings equal ids side by side, so finding no equal neighbours shows that there are no
  // duplicates.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

}  // namespace
