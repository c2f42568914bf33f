#pragma once
// Runs a built program as a user's script would, its output never a terminal.

#include <filesystem>
#include <string>
#include <vector>

namespace trovik::test {

struct ProgramResult {
  int status;  // the exit status; -1 when a signal ended the program
  std::string out, err;
};

/// Runs `program` with `args` and waits for it; its standard output and error go through
/// the files "stdout" and "stderr" in `dir`. Standard input is the test's own.
/// Example: RunProgram("/bin/echo", {"a"}, dir) gives {0, "a\n", ""}.
ProgramResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& dir);

}  // namespace trovik::test
