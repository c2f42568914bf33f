#pragma once

namespace trovik {

/// Makes US English (true) or Russian (false) the active keyboard layout: on X11 locks the
/// XKB group whose layout is that language; elsewhere, or with no such group, does nothing.
void SwitchKeyboardLayout(bool english);

}  // namespace trovik
