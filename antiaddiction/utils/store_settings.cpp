// Checks of the store's settings.
#include "antiaddiction/utils/store_settings.h"

#include <stdexcept>

namespace game {

// Checks the whole word before storing it, so a rejected one leaves the current codeword in force;
// lower-case digits are refused too.
void StoreSettings::set_codeword(std::string codeword) {
  bool valid = codeword.size() == 32;
  for (char c : codeword) valid = valid && ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'));
  if (!valid) throw std::invalid_argument("the store codeword must be 32 upper-case hex digits");
  codeword_ = std::move(codeword);
}

}  // namespace game
