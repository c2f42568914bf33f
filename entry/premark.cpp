#include "premark.h"

namespace trovik {

void PreMarkArticle(std::string&) {}  // TODO

}  // namespace trovik
