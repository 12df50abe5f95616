#pragma once

#include <string>

// Shows `title` as the process's command line (what ps and pkill -f read),
// in the memory of the arguments and, where that is too short, of the
// environment after it, which moves elsewhere first. Call it once, before
// anything keeps pointers into the environment; `argv` is main's.
void SetProcessTitle(char** argv, const std::string& title);
