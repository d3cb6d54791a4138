// bare_copy from to name...: the least that puts files safely into another folder. Prints the seconds it took.

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Hands a result of zero or more back unchanged. A negative one, which is how these POSIX calls
// report failure, prints the errno text and ends the program, so no caller handles errors.
template <typename Result>
Result Checked(Result result)
{
    if (result < 0) {
        std::perror("bare_copy");
        std::exit(EXIT_FAILURE);
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return EXIT_FAILURE;
    const auto start = std::chrono::steady_clock::now();
    const int from = Checked(open(argv[1], O_RDONLY));
    const int to = Checked(open(argv[2], O_RDONLY));
    std::array<char, 8192> block{};
    for (int name = 3; name < argc; ++name) {
        const int source = Checked(openat(from, argv[name], O_RDONLY));
        const int target = Checked(openat(to, argv[name], O_WRONLY | O_CREAT, 0666));
        // A count of 0 is the end of the file and stops the loop; a negative count has already
        // ended the program inside Checked.
        while (const ssize_t count = Checked(read(source, block.data(), block.size())))
            Checked(write(target, block.data(), static_cast<size_t>(count)));
        Checked(fsync(target));
        close(target);
        close(source);
        // Flushing a file does not flush the folder entry that names it, so the folder is synced
        // too, after each file.
        Checked(fsync(to));
    }
    std::printf("%f\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
