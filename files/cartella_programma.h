#pragma once
// The folder that holds the running program, where every file of a run lies.

#include <filesystem>

namespace compattatore {

// Asks the system for the running executable's path; argv0, the path the
// program was started with, serves where the system cannot tell.
std::filesystem::path cartella_programma(const std::filesystem::path& argv0);

}  // namespace compattatore
