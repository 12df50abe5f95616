#include "ProcessTitle.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

extern char** environ;

void SetProcessTitle(char** argv, const std::string& title) {
    // The arguments and the environment lie one after the other; the area
    // ends where that run of strings ends.
    char* const start = argv[0];
    char* end = start + std::strlen(start) + 1;
    for (int i = 1; argv[i] && argv[i] == end; ++i)
        end += std::strlen(end) + 1;
    int count = 0;
    while (environ[count])
        ++count;
    for (int i = 0; i < count && environ[i] == end; ++i)
        end += std::strlen(end) + 1;
    // The environment moves out of the way; getenv and setenv go on working.
    char** moved = static_cast<char**>(std::malloc(sizeof(char*) * (count + 1)));
    if (!moved)
        return;
    for (int i = 0; i < count; ++i)
        moved[i] = strdup(environ[i]);
    moved[count] = nullptr;
    environ = moved;

    // A title longer than the arguments runs on into the environment's area
    // as one string, which the kernel then reads as a whole.
    const std::size_t room = std::size_t(end - start);
    const std::size_t length = std::min(title.size(), room - 1);
    std::memcpy(start, title.data(), length);
    std::memset(start + length, 0, room - length);
}
