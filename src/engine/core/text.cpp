/*
 * Byte-wise helpers for UTF-8 text: trimming, splitting, replacing, case, URL escaping and MD5.
 * Trim and FirstCharacters return views into the caller's text, which must outlive them; the
 * others build new strings.
 */
#include "engine/core/text.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

bool IsBetween(char c, char first, char last) { return c >= first && c <= last; }

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    // Shifts by the distance between the alphabets: 'b' is 98 and becomes 66, 'B'. Bytes of
    // multi-byte characters lie outside both ranges and stay.
    if (IsBetween(c, from, from + 25)) c += to - from;
  }
  return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  // Text of white space alone stops here, as substr would throw on npos.
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // "a,,b" yields "a" and "" here, and the rest, "b", is added after the loop.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever, so it leaves the text unchanged. Inserted text is
  // not searched again.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string_view FirstCharacters(std::string_view text, int count) {
  for (size_t i = 0; i < text.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. With a count of 1, "éa"
    // is cut at index 2, after both bytes of "é".
    const bool startsCharacter = (text[i] & 0xc0) != 0x80;
    if (startsCharacter && count-- <= 0) return text.substr(0, i);
  }
  return text;
}

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string EscapeUrl(std::string_view text) {
  std::string result;
  for (const char c : text) {
    const bool unreserved = IsBetween(c, 'a', 'z') || IsBetween(c, 'A', 'Z') || IsBetween(c, '0', '9') ||
                            std::string_view("-._~").find(c) != text.npos;
    if (unreserved) {
      result += c;
    } else {
      // Without the cast, a byte above 127 could format as a negative number. "é" becomes
      // "%C3%A9".
      result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return result;
}

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace engine
