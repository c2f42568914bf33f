#pragma once
// The built trovik-cli, run as a user's script would. A test target that uses it is
// declared with trovik_test_uses_cli(), which names the program in TROVIK_CLI.

#include <string>
#include <string_view>
#include <vector>

#include "run_program.h"
#include "test_files.h"

#ifndef TROVIK_CLI
#error "TROVIK_CLI is not defined: declare the test with trovik_test_uses_cli()"
#endif

namespace trovik::test {

/// Runs trovik-cli with `args`; its output goes through files in `dir`.
inline ProgramResult RunCli(const std::filesystem::path& dir, const std::vector<std::string>& args) {
  return RunProgram(TROVIK_CLI, args, dir);
}

/// A test fixture: a dictionary file in a fresh folder, and trovik-cli run on it. `Base`
/// is the framework's fixture class: `class Cli : public CliOnDictionary<::testing::Test>`.
/// Example: Write("cat  c\n"); then Run({"--list", "cat"}).out == "cat\n".
template <class Base>
class CliOnDictionary : public Base {
 protected:
  TempDir temp;
  const std::filesystem::path& dir = temp.path();
  const std::string dict = temp / "dict1.txts";

  /// Replaces the dictionary file's content with `bytes`.
  void Write(std::string_view bytes) const { WriteFile(dict, bytes); }
  /// Runs trovik-cli with "--dict" and the dictionary file before `args`.
  ProgramResult Run(std::vector<std::string> args) const {
    args.insert(args.begin(), {"--dict", dict});
    return RunCli(dir, args);
  }
};

}  // namespace trovik::test
