#pragma once
// The built trovik-cli, run as a user's script would. A test target that uses it is
// declared with trovik_test_uses_cli(), which names the program in TROVIK_CLI.

#include "run_program.h"

#ifndef TROVIK_CLI
#error "TROVIK_CLI is not defined: declare the test with trovik_test_uses_cli()"
#endif

namespace trovik::test {

/// Runs trovik-cli with `args`; its output goes through files in `dir`.
inline ProgramResult RunCli(const std::filesystem::path& dir, const std::vector<std::string>& args) {
  return RunProgram(TROVIK_CLI, args, dir);
}

}  // namespace trovik::test
