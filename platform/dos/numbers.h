#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dos {

// The nearest 32-bit value: counts stop at the limits and never wrap.
std::int32_t Saturate(std::int64_t value);

// Decimal text, or hexadecimal text after "0x", with an optional sign. A number too large for the
// result stops at its limit. Gives nothing for any other text.
std::optional<std::int64_t> ParseInteger(std::string_view text);

} // namespace dos
