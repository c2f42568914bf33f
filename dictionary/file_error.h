#pragma once

#include <stdexcept>
#include <string>

namespace trovik {

/// The one error of the engine: a file that could not be read or written.
/// what() names the file as it was given and the reason, e.g.
/// "cannot read DICT/dict1.txts: No such file or directory".
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace trovik
