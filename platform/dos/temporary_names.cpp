#include "platform/dos/temporary_names.h"

#include "platform/dos/text.h"

#include <cstdint>
#include <random>

namespace dos {
namespace {

constexpr std::string_view Prefix = "~Q";
constexpr std::size_t StemLength = 8;
constexpr std::size_t ExtensionLength = 3;

// What earlier versions named every save.
constexpr std::string_view FormerName = "~QUVSAVE.TMP";

std::string Digits(std::size_t number, std::size_t count)
{
    constexpr std::string_view Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string digits;
    for (; digits.size() < count; number /= Alphabet.size())
        digits += Alphabet[number % Alphabet.size()];
    return digits;
}

std::string WithCheckSum(const std::string& stem)
{
    std::uint32_t sum = 0;
    for (const char c : stem)
        sum = sum * 65599 + static_cast<unsigned char>(c);
    return stem + "." + Digits(sum, ExtensionLength);
}

} // namespace

std::string NewTemporaryName()
{
    return WithCheckSum(std::string(Prefix) + Digits(std::random_device()(), StemLength - Prefix.size()));
}

bool IsTemporaryName(std::string_view name)
{
    // Some drivers list an 8.3 name in lower case.
    const std::string upper = UpperCase(name);
    return upper.starts_with(Prefix) && (upper == WithCheckSum(Cut(upper, StemLength)) || upper == FormerName);
}

} // namespace dos
