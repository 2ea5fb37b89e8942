#pragma once
// Fields of the tagged text lines shared by the course catalogue and the study-record files: each field is
// "<", the tag, ":", the value and the first ">" after it. Lines are GBK bytes; tags and the separators are
// ASCII and cannot occur inside a GBK double-byte character, so the fields are found on the raw bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fields {

// The value of the first occurrence of `opening` (for example "<tmid:") at or after `from`, up to the
// first ">" after it. No value when the tag is missing or nothing closes it (a field cut at a line seam).
std::optional<std::string_view> value(std::string_view line, std::string_view opening, std::size_t from = 0);

// As value(), but the value runs to the last ">" of the line, so it may itself contain ">".
std::optional<std::string_view> valueToLastClose(std::string_view line, std::string_view opening);

// A value whose tag is matched on `prefix` alone and that starts `skip` bytes after the tag's "<".
std::optional<std::string_view> valueAt(std::string_view line, std::string_view prefix, std::size_t skip);

// Decimal integer in the manner of a leading-digits conversion: optional white space, an optional sign,
// the digits up to the first other character; 0 without digits. Out-of-range values saturate.
std::int32_t toInt(std::string_view text);

// The text without ASCII white space at either end.
std::string_view trim(std::string_view text);

// ASCII letters lower-cased, other bytes (GBK included) unchanged.
std::string asciiLower(std::string_view text);

}  // namespace fields
