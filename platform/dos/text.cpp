#include "platform/dos/text.h"

#include <algorithm>

namespace dos {

char UpCase(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

char LoCase(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

std::string UpperCase(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpCase);
    return result;
}

std::string LowerCase(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), LoCase);
    return result;
}

bool SameText(std::string_view one, std::string_view other)
{
    return std::ranges::equal(one, other, {}, UpCase, UpCase);
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text;
}

std::string Cut(std::string_view text, std::size_t length)
{
    return std::string(text.substr(0, length));
}

} // namespace dos
