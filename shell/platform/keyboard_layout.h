#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trovik {

/// Makes US English (true) or Russian (false) the active keyboard layout: on X11 locks the
/// XKB group whose layout is that language; elsewhere, or with no such group, does nothing.
void SwitchKeyboardLayout(bool english);

/// What a mouse selection in the article does to the layout: nothing for an empty selection,
/// else Russian first, then US English when the text is mostly Latin (IsMostlyLatin).
/// `selection` is Windows-1251, untrimmed.
void SwitchLayoutForSelection(std::string_view selection);

/// The XKB group (0-3) that holds US English or Russian, or -1 when none does. The layout
/// codes of the server's rules ("us,ru") decide; without them, the group names do
/// ("English (US)", "Russian"). Only the first `groupCount` groups count.
///
///     XkbGroupFor(false, "us,ru", {}, 2) == 1
///     XkbGroupFor(true, "", {"Russian", "English (US)"}, 2) == 1
int XkbGroupFor(bool english, std::string_view rulesLayouts, const std::vector<std::string>& groupNames,
                int groupCount);

}  // namespace trovik
