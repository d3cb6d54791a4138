#include "platform/dos/numbers.h"

#include "platform/dos/text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace dos {

std::int32_t Saturate(std::int64_t value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::optional<std::int64_t> ParseInteger(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const bool hexadecimal = SameText(text.substr(0, 2), "0x");
    if (hexadecimal)
        text.remove_prefix(2);

    constexpr std::uint64_t Largest = std::numeric_limits<std::int64_t>::max();
    std::uint64_t magnitude = Largest; // from_chars leaves it alone when the digits overflow
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, magnitude, hexadecimal ? 16 : 10);
    if (error == std::errc::invalid_argument || stop != end)
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(std::min(magnitude, Largest));
    return negative ? -value : value;
}

} // namespace dos
