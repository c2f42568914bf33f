/*
 * Finds and locks the XKB keyboard group that holds US English or Russian. XkbGroupFor picks the
 * group by first looking through the comma-separated layout codes from the server's rules and then
 * through the group names. On X11, SwitchKeyboardLayout reads the group count, the group names and
 * the rules string from the display, then locks the chosen group for the core keyboard.
 * SwitchLayoutForSelection ties this to a text selection.
 */
#include "keyboard_layout.h"

#include <QGuiApplication>

#include "keyboard.h"

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
// Xlib last: its macros (None, Bool, Status, ...) would break Qt headers included after it.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#endif

namespace trovik {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// XKB names a group by its language, then its variant in parentheses:
// "English (US)", "English (US, intl., with dead keys)", "Russian", "Russian (phonetic)".
bool NameMatches(std::string_view name, bool english) {
  // English accepts any variant after "English (US", such as the "intl." one; Russian needs the
  // bare name or a name followed by a parenthesised variant.
  return english ? StartsWith(name, "English (US") : (name == "Russian" || StartsWith(name, "Russian ("));
}

}  // namespace

int XkbGroupFor(bool english, std::string_view rulesLayouts, const std::vector<std::string>& groupNames,
                int groupCount) {
  const std::string_view code = english ? "us" : "ru";
  int group = 0;
  // Each comma-separated field is compared with the code, its index being the group; for false and
  // "us,ru", "us" fails at group 0 and "ru" (start 3, end 5) returns 1. The loop stops past the
  // string's end or at groupCount, so an empty string or a zero count finds nothing here.
  for (std::size_t start = 0; start <= rulesLayouts.size() && group < groupCount; ++group) {
    std::size_t end = rulesLayouts.find(',', start);
    if (end == std::string_view::npos) end = rulesLayouts.size();
    if (rulesLayouts.substr(start, end - start) == code) return group;
    start = end + 1;
  }
  // The name search is bounded by both groupCount and the names actually read.
  for (int g = 0; g < groupCount && g < static_cast<int>(groupNames.size()); ++g)
    if (NameMatches(groupNames[static_cast<std::size_t>(g)], english)) return g;
  return -1;
}

#if QT_CONFIG(xcb)

namespace {

Display* X11Display() {
  if (!qGuiApp) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

// The layout field of the root window's _XKB_RULES_NAMES: "rules\0model\0layout\0...".
std::string RulesLayouts(Display* dpy) {
  // With only_if_exists set, no atom comes back when the property was never created, so there is
  // nothing to read.
  const Atom atom = XInternAtom(dpy, "_XKB_RULES_NAMES", True);
  if (atom == 0) return {};
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string layouts;
  // Only 8-bit string data is parsed; the length asked for is counted in 32-bit units.
  if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), atom, 0, 1024, False, XA_STRING, &type, &format,
                         &count, &after, &data) == Success &&
      data && format == 8) {
    const std::string_view all(reinterpret_cast<const char*>(data), count);
    std::size_t field = 0, start = 0;
    // Skips the rules and model fields; "evdev\0pc105\0us,ru\0..." leaves start at "us,ru". field
    // reaches 2 only if both were present.
    for (; field < 2 && start < all.size(); ++field) {
      const std::size_t nul = all.find('\0', start);
      start = nul == std::string_view::npos ? all.size() : nul + 1;
    }
    if (field == 2 && start < all.size()) layouts = std::string(all.substr(start, all.find('\0', start) - start));
  }
  // data is freed whatever the call's result.
  if (data) XFree(data);
  return layouts;
}

}  // namespace

void SwitchKeyboardLayout(bool english) {
  Display* dpy = X11Display();
  if (!dpy) return;
  int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  if (!XkbQueryExtension(dpy, &opcode, &event, &error, &major, &minor)) return;
  XkbDescPtr desc = XkbAllocKeyboard();
  if (!desc) return;
  std::vector<std::string> names;
  int groupCount = 0;
  // If the controls cannot be read, groupCount stays 0, no names are read and XkbGroupFor returns
  // -1, so the layout stays as it is.
  if (XkbGetControls(dpy, XkbGroupsWrapMask, desc) == Success && desc->ctrls)
    groupCount = desc->ctrls->num_groups;
  if (XkbGetNames(dpy, XkbGroupNamesMask, desc) == Success && desc->names) {
    for (int g = 0; g < groupCount && g < XkbNumKbdGroups; ++g) {
      // A group without a name atom gets an empty string, so names[g] still belongs to group g.
      char* name = desc->names->groups[g] ? XGetAtomName(dpy, desc->names->groups[g]) : nullptr;
      names.emplace_back(name ? name : "");
      if (name) XFree(name);
    }
  }
  // The names were copied into strings above, so the description can go before the group is
  // chosen.
  XkbFreeKeyboard(desc, 0, True);
  const int group = XkbGroupFor(english, RulesLayouts(dpy), names, groupCount);
  if (group < 0) return;
  XkbLockGroup(dpy, XkbUseCoreKbd, static_cast<unsigned>(group));
  // Flushes the lock request to the server before returning.
  XSync(dpy, False);
}

#else

void SwitchKeyboardLayout(bool) {}

#endif

void SwitchLayoutForSelection(std::string_view selection) {
  if (selection.empty()) return;
  // Both switches reach the server: a mostly Latin selection passes through Russian and ends on US
  // English, and any other selection ends on Russian.
  SwitchKeyboardLayout(false);
  SwitchKeyboardLayout(IsMostlyLatin(selection));
}

}  // namespace trovik
