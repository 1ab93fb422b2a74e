// Bundle packer, run by the build: packs files into one bundle (a ZIP archive), each under its
// path relative to a root folder.
//
//   tivu_pack OUTPUT --root DIR FILE...
#include <algorithm>
#include <filesystem>
#include <optional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/assets/atomic_file.h"
#include "engine/assets/zip_writer.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 3 || args[1] != "--root") {
    std::cerr << "usage: tivu_pack OUTPUT --root DIR FILE...\n";
    return 2;
  }
  const std::filesystem::path output = args[0];
  const std::filesystem::path root = std::filesystem::weakly_canonical(args[2]);
  std::vector<std::filesystem::path> files(args.begin() + 3, args.end());
  std::sort(files.begin(), files.end());  // the same archive for the same files

  eng::ZipWriter writer;
  for (const auto& file : files) {
    std::filesystem::path relative = std::filesystem::weakly_canonical(file).lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") {
      std::cerr << "tivu_pack: " << file << " is not under " << root << "\n";
      return 1;
    }
    std::optional<std::string> bytes = eng::read_file(file);
    if (!bytes) {
      std::cerr << "tivu_pack: cannot read " << file << "\n";
      return 1;
    }
    writer.add(relative.generic_string(), *bytes);
  }
  std::string error;
  if (!eng::write_file_atomically(output, writer.finish(), &error)) {
    std::cerr << "tivu_pack: " << error << "\n";
    return 1;
  }
  return 0;
}
