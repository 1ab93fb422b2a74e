// Type names for the singleton creator's messages.
#include "vennix/core/singleton_creator.h"

namespace vennix {

std::string SingletonCreator::short_type_name(const std::type_info& type) {
  std::string name = eng::demangled_type_name(type);
  size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace vennix
