// Reads of the packaged assets through the index.
#include "vennix/assets/streaming_asset_stream.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "engine/bridge/runtime_info.h"
#include "vennix/assets/asset_errors.h"
#include "vennix/assets/asset_paths.h"
#include "vennix/core/text_utils.h"

namespace vennix {

namespace {

// Reads packaged files in place: a path is normalised and looked up in an index kept per engine,
// and the stored offset and size tell which bytes of the package to read. Initialize must run
// first, as lookups throw logic_error until then; isInitialized and Root do not make that check.
// The stream, text and byte reads all go through GetReadInfo, so they share its errors for empty
// and unknown paths. Raw bytes can be returned as they are because Build skips entries whose
// compressed and uncompressed sizes differ.
class Index : public eng::EngineService {
 public:
  explicit Index(eng::Engine&) {}
  bool isInitialized = false;
  StreamingAssetStream::ApkImpl apk;
};

const StreamingAssetStream::ApkImpl& index_of(eng::Engine& engine) {
  auto& index = engine.service<Index>();
  if (!index.isInitialized) throw std::logic_error("StreamingAssetStream is not initialized");
  return index.apk;
}

void check_path(std::string_view path) {
  // Must come before normalising, which would turn an empty path into the root "/".
  if (path.empty()) throw std::invalid_argument("Empty path");
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// An indexed path strictly below the directory (which ends in "/").
bool below_directory(std::string_view path, std::string_view dir) {
  // The trailing "/" of dir keeps out siblings that share a prefix: for "/ui/", "/UI/a.png" passes
  // and "/uix/a.png" does not. The strict size test makes sure at least one character follows the
  // directory.
  return path.size() > dir.size() && equals_ignore_case(path.substr(0, dir.size()), dir);
}

}  // namespace

void StreamingAssetStream::Initialize(eng::Engine& engine) {
  auto& index = engine.service<Index>();
  if (index.isInitialized) return;
  // Built aside and moved in only when complete. If Build throws, the index stays uninitialised
  // and a later Initialize can try again.
  ApkImpl built;
  built.Build(engine.service<eng::RuntimeInfo>().data_path());
  index.apk = std::move(built);
  index.isInitialized = true;
}

bool StreamingAssetStream::isInitialized(eng::Engine& engine) {
  return engine.service<Index>().isInitialized;
}

const std::string& StreamingAssetStream::Root(eng::Engine& engine) {
  return engine.service<Index>().apk.s_root();
}

bool StreamingAssetStream::FileExists(eng::Engine& engine, std::string_view path) {
  check_path(path);
  return index_of(engine).Find(normalize_asset_path(path)) != nullptr;
}

bool StreamingAssetStream::DirectoryExists(eng::Engine& engine, std::string_view path) {
  check_path(path);
  std::string dir = normalize_asset_path(path, true);
  // The index lists files only, so a directory exists here just when some file lies below it, at
  // any depth.
  auto& paths = index_of(engine).s_paths();
  return std::any_of(paths.begin(), paths.end(),
                     [&](const std::string& p) { return below_directory(p, dir); });
}

ReadInfo StreamingAssetStream::GetReadInfo(eng::Engine& engine, std::string_view path) {
  check_path(path);
  auto& apk = index_of(engine);
  const PartInfo* part = apk.Find(normalize_asset_path(path));
  if (!part) throw FileNotFoundException("file not found: " + std::string(path));
  // The result is a copy that does not point into the index, so it can be kept for a later frame,
  // as the asynchronous bundle load does.
  return ReadInfo{apk.s_root(), part->size, part->offset, part->crc32};
}

std::unique_ptr<ReadOnlyStream> StreamingAssetStream::OpenRead(eng::Engine& engine,
                                                               std::string_view path) {
  ReadInfo info = GetReadInfo(engine, path);
  return std::make_unique<ReadOnlyStream>(info.readPath, info.offset, info.size);
}

std::unique_ptr<ReadOnlyStream> StreamingAssetStream::OpenText(eng::Engine& engine,
                                                               std::string_view path) {
  auto stream = OpenRead(engine, path);
  char mark[3] = {};
  stream->read(mark, 3);
  // When the three bytes are the UTF-8 byte order mark, the stream is left just behind them and
  // the caller starts at the text.
  if (stream->gcount() != 3 || std::string_view(mark, 3) != kByteOrderMark) {
    // An asset shorter than three bytes leaves the stream in a failed state, and without clear the
    // seek back to the start would not work.
    stream->clear();
    stream->seekg(0);
  }
  return stream;
}

std::string StreamingAssetStream::ReadAllText(eng::Engine& engine, std::string_view path) {
  std::string text = ReadAllBytes(engine, path);
  if (std::string_view(text).starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

std::vector<std::string> StreamingAssetStream::ReadAllLines(eng::Engine& engine,
                                                            std::string_view path) {
  std::string text = ReadAllText(engine, path);
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      // Steps over the "\n" of a "\r\n" pair so that it ends one line and not two: "a\r\n\nb"
      // gives "a", "" and "b".
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.push_back(std::move(line));
      // A moved-from string has no guaranteed content, so it is emptied before the next line is
      // collected.
      line.clear();
    } else {
      line.push_back(c);
    }
  }
  // A break at the very end adds no empty line: "a\n" gives the single line "a".
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::string StreamingAssetStream::ReadAllBytes(eng::Engine& engine, std::string_view path) {
  ReadInfo info = GetReadInfo(engine, path);
  // Caps one read at 2147483647 bytes and is tested before the buffer is allocated. It also stops
  // the huge sizes that Build limits to the signed range.
  if (info.size < 0 || info.size > std::numeric_limits<int32_t>::max()) {
    throw IOException("asset too large: " + std::string(path));
  }
  std::ifstream in(info.readPath, std::ios::binary);
  if (!in) throw IOException("cannot open " + info.readPath);
  in.seekg(0, std::ios::end);
  // Tests the start of the asset only; whether all its bytes are there shows in the count after
  // the read.
  if (!in || static_cast<int64_t>(in.tellg()) < info.offset) {
    throw IOException("cannot reach the offset of " + std::string(path));
  }
  in.seekg(info.offset);
  std::string bytes(static_cast<size_t>(info.size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // With a package of 100 bytes, offset 90 and size 20, only 10 bytes arrive and this throws. An
  // empty asset reads 0 of 0 and passes.
  if (in.gcount() != static_cast<std::streamsize>(bytes.size())) {
    throw EndOfStreamException("the package ends inside " + std::string(path));
  }
  return bytes;
}

std::vector<std::string> StreamingAssetStream::GetFiles(eng::Engine& engine, std::string_view path,
                                                        std::string_view searchPattern,
                                                        SearchOption searchOption) {
  check_path(path);
  std::string dir = normalize_asset_path(path, true);
  // Results begin with the path as the caller wrote it, not with its normal form, so "ui" yields
  // names such as "ui/menu.png".
  std::string prefix(path);
  if (!prefix.ends_with('/') && !prefix.ends_with('\\')) prefix += "/";
  std::vector<std::string> out;
  // The index is sorted without regard to letter case, and the results keep that order.
  for (const std::string& p : index_of(engine).s_paths()) {
    if (!below_directory(p, dir)) continue;
    std::string_view below = std::string_view(p).substr(dir.size());
    size_t slash = below.rfind('/');
    // A separator left in the remainder means the file sits in a subdirectory.
    if (slash != std::string_view::npos && searchOption == SearchOption::TopDirectoryOnly) continue;
    // The pattern is tested against the file name alone, while the result keeps the
    // subdirectories. For "ui" and the entry "/ui/sub/a.png", below is "sub/a.png", the tested
    // name is "a.png" and the result is "ui/sub/a.png".
    std::string_view name = slash == std::string_view::npos ? below : below.substr(slash + 1);
    if (matches_pattern(name, searchPattern)) out.push_back(prefix + std::string(below));
  }
  return out;
}

}  // namespace vennix
