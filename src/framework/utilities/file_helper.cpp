/*
 * Reads whole files from disk or from the resource assets, and writes them to disk. Both readers
 * fetch raw bytes through Read; the text reader then lets DecodeText choose a conversion by the
 * byte-order mark. A failure on the way comes back as an empty optional, and the public readers
 * decide whether it is worth a warning.
 */
#include "framework/utilities/file_helper.h"

#include <iconv.h>

#include <memory>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/resources/assets.h"

using namespace engine;
using namespace std::string_view_literals;

namespace Game {
namespace {

// Marks that hold zero bytes need the sv suffix: a plain literal would end at its first zero.
struct ByteOrderMark {
  std::string_view bytes;
  const char* encoding;
};

// The first mark begins with the third, so it must be tried before it.
constexpr ByteOrderMark kMarks[] = {
    {"\xFF\xFE\0\0"sv, "UTF-32LE"}, {"\0\0\xFE\xFF"sv, "UTF-32BE"}, {"\xFF\xFE", "UTF-16LE"},
    {"\xFE\xFF", "UTF-16BE"},       {"\xEF\xBB\xBF", "UTF-8"},
};

// Gives nothing for an unknown encoding or for a malformed or cut-off sequence; a partly converted
// text is not returned.
std::optional<std::string> ToUtf8(std::string bytes, const char* encoding) {
  const iconv_t opened = iconv_open("UTF-8", encoding);
  if (opened == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  const std::unique_ptr<void, decltype(&iconv_close)> converter(opened, iconv_close);

  // No character grows by more than half.
  std::string text(bytes.size() * 2, '\0');
  char *in = bytes.data(), *out = text.data();
  size_t inLeft = bytes.size(), outLeft = text.size();
  if (iconv(converter.get(), &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) return std::nullopt;
  // iconv counts outLeft down as it writes. "Hi" in UTF-16LE is 4 bytes, so the buffer has 8, 6
  // are left over and the text keeps 2.
  text.resize(text.size() - outLeft);
  return text;
}

std::optional<std::string> DecodeText(std::string bytes) {
  for (const ByteOrderMark& mark : kMarks) {
    if (bytes.starts_with(mark.bytes)) return ToUtf8(bytes.substr(mark.bytes.size()), mark.encoding);
  }
  return bytes;
}

std::optional<std::string> Read(std::string_view path, FileHelper::LoadType loadType) {
  if (loadType == FileHelper::LoadType::IO) return ReadFile(path);
  const auto resource = Assets::Load<Blob>(path);
  return resource ? std::optional(resource->Bytes()) : std::nullopt;
}

// A resource that is missing is no failure, nor is a read without a path.
bool DeservesWarning(std::string_view path, FileHelper::LoadType loadType) {
  return !path.empty() && loadType == FileHelper::LoadType::IO;
}

}  // namespace

std::optional<std::string> FileHelper::ReadBytes(std::string_view filePath, LoadType loadType) {
  std::optional<std::string> bytes = Read(filePath, loadType);
  if (!bytes && DeservesWarning(filePath, loadType)) {
    Log::Warning("FileLoader : ReadBytes() failed! filePath = {0}, loadType = {1}", filePath, "IO");
  }
  return bytes;
}

std::optional<std::string> FileHelper::ReadText(std::string_view filePath, LoadType loadType) {
  std::optional<std::string> text = Read(filePath, loadType);
  // A failed conversion empties the result just as a failed read does, so the one warning below
  // covers both.
  if (text) text = DecodeText(std::move(*text));
  if (!text && DeservesWarning(filePath, loadType)) {
    Log::Warning("FileLoader : ReadText() failed! filePath = {0}, loadType = {1}", filePath, "IO");
  }
  return text;
}

bool FileHelper::WriteText(std::string_view text, std::string_view path) {
  // Refused before the file is touched, so its former contents stay.
  if (text.empty() || path.empty()) return false;
  if (WriteFile(path, text)) return true;
  Log::Warning("FileLoader : WriteText() failed! filePath = {0}", path);
  return false;
}

}  // namespace Game
