#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dos {

struct IniEntry {
    std::string key;
    std::string value;
};

// Whether an entry with this key would be read back as that entry.
bool IsIniKey(std::string_view key);

// The bytes of an INI file. Names are case-blind, blanks around names and values do not count, and of two
// sections or keys with one name the first wins. A change touches only the lines that it is about; one that
// would break the line structure raises an Exception and changes nothing.
class IniText {
public:
    explicit IniText(std::string bytes = {}) : bytes_(std::move(bytes)) {}

    const std::string& Bytes() const { return bytes_; }

    bool HasSection(std::string_view section) const;
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    std::vector<IniEntry> Entries(std::string_view section) const;

    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    // Both leave the comments and blank lines of the section where they are.
    void SetEntries(std::string_view section, const std::vector<IniEntry>& entries);
    void EraseSection(std::string_view section);

private:
    std::string bytes_;
};

} // namespace dos
