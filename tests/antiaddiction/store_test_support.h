// Test support for the kit store: an engine whose data folder is the test's folder, and the
// store file read back as plain JSON.
#pragma once

#include <filesystem>
#include <string>

#include "antiaddiction/utils/data_scrambler.h"
#include "antiaddiction/utils/store_settings.h"
#include "engine/assets/atomic_file.h"
#include "engine/assets/paths.h"
#include "tests/support/engine_fixture.h"

namespace game::store_test {

class StoreTest : public testsupport::EngineTest {
 protected:
  StoreTest() { use_folder(engine); }

  void use_folder(eng::Engine& e) { e.service<eng::Paths>().set_data_dir(temp.path()); }
  std::filesystem::path file() const { return temp.path() / "aak.dat"; }
  std::filesystem::path temp_file() const { return temp.path() / "aak.dat~"; }
  std::string codeword() { return engine.service<StoreSettings>().codeword(); }

  // The store file unscrambled with the engine's codeword.
  std::string stored_json() {
    return DataScrambler::Scramble(eng::read_file(file()).value_or(""), codeword());
  }
  void write_scrambled(const std::filesystem::path& path, const std::string& json) {
    ASSERT_TRUE(eng::write_file_atomically(path, DataScrambler::Scramble(json, codeword())));
  }
};

inline constexpr const char* kEmptyStore =
    R"({"StringData":[],"IntData":[],"FloatData":[],"BoolData":[]})";

}  // namespace game::store_test
