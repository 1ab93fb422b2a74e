// The framework's sample collections: text keys with 32-bit whole-number values or elements.
#pragma once

#include <cstdint>
#include <string>

#include "vennix/collections/serializable_dictionary.h"
#include "vennix/collections/serializable_lookup.h"

namespace vennix::collections {

class TestDictionary : public SerializableDictionary<std::string, int32_t> {
 public:
  TestDictionary() : SerializableDictionary() {}
  static void describe_fields(eng::StructFields<TestDictionary>& f) { bind_stored_fields(f); }
};

class TestLookup : public SerializableLookup<std::string, int32_t> {
 public:
  TestLookup() : SerializableLookup() {}
  static void describe_fields(eng::StructFields<TestLookup>& f) { bind_stored_fields(f); }
};

}  // namespace vennix::collections
