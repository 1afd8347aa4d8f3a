#pragma once
// The data file that a window program reads: the one beside the running program, named by
// this system's rule for program names.

#include <filesystem>

std::filesystem::path DataFileOfProgram();
