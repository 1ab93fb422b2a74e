// Build tool: packs a folder into a ZIP archive of stored (uncompressed) entries under
// "assets/", standing in for the application's package file.
//
//   pack_package OUTPUT.apk ASSETS_DIR
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/assets/atomic_file.h"
#include "engine/assets/zip_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pack_package OUTPUT ASSETS_DIR\n";
    return 2;
  }
  std::filesystem::path root = argv[2];
  std::vector<std::filesystem::path> files;
  for (auto& item : std::filesystem::recursive_directory_iterator(root)) {
    if (item.is_regular_file()) files.push_back(item.path());
  }
  // A fixed order keeps the package identical from build to build.
  std::sort(files.begin(), files.end());
  eng::ZipWriter zip;
  for (auto& file : files) {
    std::optional<std::string> bytes = eng::read_file(file);
    if (!bytes) {
      std::cerr << "pack_package: cannot read " << file << "\n";
      return 1;
    }
    zip.add("assets/" + std::filesystem::relative(file, root).generic_string(), *bytes,
            eng::ZipWriter::Method::kStored);
  }
  std::string error;
  if (!eng::write_file_atomically(argv[1], zip.finish(), &error)) {
    std::cerr << "pack_package: " << error << "\n";
    return 1;
  }
  return 0;
}
