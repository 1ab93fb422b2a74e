// Restores of the items of the tent (area G): the book, the lighter, the full-moon object and
// the catalogue, whose close-up turns its two pages.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "areas/items/restores/item_restore.h"

namespace game {

class item_book : public ItemRestore {
  ENGINE_CLASS(item_book, ItemRestore)

 protected:
  void collect() override;
};

class item_lighter : public ItemRestore {
  ENGINE_CLASS(item_lighter, ItemRestore)

 protected:
  void collect() override { add_page_item(WinType::G); }
};

class item_mangetsu_obj : public ItemRestore {
  ENGINE_CLASS(item_mangetsu_obj, ItemRestore)

 protected:
  void collect() override;
};

// Lies in the tent from stage 13; neither given back nor destroyed.
class item_catarog : public ItemRestore {
  ENGINE_CLASS(item_catarog, ItemRestore)

 public:
  static void describe(eng::ClassBuilder<item_catarog>& c);

  int Toggle = 0;
  std::vector<eng::SpritePtr> Sprites;

  // A tap on the close-up turns the page.
  void OnClick();

 protected:
  void apply(const std::string& stat) override;

 private:
  bool bound_ = false;
};

}  // namespace game
