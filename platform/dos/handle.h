#pragma once

#include <cerrno>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace dos {

// An open host file or folder. Every operation raises EInOutError when it fails.
class Handle {
public:
    Handle() = default;
    Handle(const std::string& hostPath, int flags);
    Handle(const Handle& folder, const std::string& name, int flags);
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    int Descriptor() const { return descriptor_; }

    // Fills the buffer, unless the file ends first.
    std::size_t Read(std::span<char> buffer) const;
    void Write(std::string_view bytes) const;
    void Flush() const;
    void Close();

private:
    int descriptor_ = -1;
};

// Raises the EInOutError that stands for a host error number.
[[noreturn]] void RaiseHostError(int number);

// Passes on the result of a host call, unless it is negative: then it raises the error in errno.
template <typename Result>
Result Checked(Result result)
{
    if (result < 0)
        RaiseHostError(errno);
    return result;
}

} // namespace dos
