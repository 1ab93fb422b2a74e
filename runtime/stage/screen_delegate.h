// Callbacks of the area pager around a page change; the stage root implements them.
#pragma once

namespace game {

class ScreenController;

class ScreenDelegate {
 public:
  virtual ~ScreenDelegate() = default;
  // Before a slide starts.
  virtual void OnBeginTransMove(ScreenController& controller, int index) = 0;
  // The page `index` (its row in the current section) has been chosen.
  virtual void OnEndTransMove(ScreenController& controller, int index) = 0;
  // After `OnEndTransMove` for the same page: the page's area may set itself up.
  virtual void OnCompleteMove(ScreenController& controller, int index) = 0;
};

}  // namespace game
