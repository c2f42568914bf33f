#pragma once

#include <string>

namespace trovik {

/// The markup pre-pass, in place: "_label." becomes an "@" pair (accent colour),
/// "_label " a grave-accent pair (bold, the space inside), a sense number "12)" a
/// grave-accent pair, "{" "}" become "(" ")". Never drops a character of its input.
///
///     "_n. cat; 1) cat 2) tomcat" -> "@n.@ cat; `1)` cat `2)` tomcat"
void PreMarkArticle(std::string& WorkText);

}  // namespace trovik
