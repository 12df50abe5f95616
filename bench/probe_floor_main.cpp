// Does nothing, with every shared library the probe program needs: its run
// is what any start of the probe pays before and after its own work. Given a
// file, it writes there the monotonic clock (ns) at its first line, so the
// caller can tell loading the libraries from the exit.
#include <cstdio>
#include <ctime>

int main(int argc, char** argv) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (argc > 1) {
        if (FILE* file = std::fopen(argv[1], "w")) {
            std::fprintf(file, "%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
            std::fclose(file);
        }
    }
    return 0;
}
