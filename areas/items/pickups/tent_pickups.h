// Pick-ups of the tent (area G): the lighter on the floor and the finds in the tent's cases,
// whose pictures inside the cases on the page are hidden when taken.
#pragma once

#include <string>

#include "runtime/objects/get_item_common.h"
#include "runtime/objects/object_script.h"

namespace game {

class get_item_lighter : public StandalonePickup {
  ENGINE_CLASS(get_item_lighter, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_lighter"; }
};

// A find in a tent case: taking it hides its picture at `picture` on the tent page.
class TentCasePickup : public get_item_common {
  ENGINE_CLASS(TentCasePickup, get_item_common)

 public:
  void OptionalTask() override;

 protected:
  TentCasePickup() = default;
  virtual std::string picture() const = 0;
};

class get_item_book : public TentCasePickup {
  ENGINE_CLASS(get_item_book, TentCasePickup)

 protected:
  std::string picture() const override { return "g_bag/book_obj"; }
};

class get_item_mangetsu_obj : public TentCasePickup {
  ENGINE_CLASS(get_item_mangetsu_obj, TentCasePickup)

 protected:
  std::string picture() const override { return "g_mangetsu_obj_box/mangetsu_obj"; }
};

class get_item_markplate : public TentCasePickup {
  ENGINE_CLASS(get_item_markplate, TentCasePickup)

 protected:
  std::string picture() const override { return "g_duralumin/markplate_obj"; }
};

class get_item_sleepingbag : public TentCasePickup {
  ENGINE_CLASS(get_item_sleepingbag, TentCasePickup)

 protected:
  std::string picture() const override { return "g_sleepingbag_case/sleepingbag_obj"; }
};

class get_item_catarog : public get_item_common {
  ENGINE_CLASS(get_item_catarog, get_item_common)
};

}  // namespace game
