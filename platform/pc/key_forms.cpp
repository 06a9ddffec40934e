// The lookup of a key's held forms.
#include "platform/pc/key_forms.hpp"

namespace platform {

// Finds the first table row that holds the key in one of its four columns, adds the modifier which
// that column stands for, and reads the answer from the same row.
KeyCode WithModifiers(KeyCode key, int modifiers) {
  if (modifiers & kModMeta) modifiers |= kModAlt;
  const KeyForms* forms = nullptr;
  for (const KeyForms& candidate : kKeyForms) {
    if (candidate.plain == key) {
      forms = &candidate;
    } else if (candidate.alt == key) {
      forms = &candidate;
      modifiers |= kModAlt;
    } else if (candidate.ctrl == key && candidate.ctrl != candidate.plain) {
      forms = &candidate;
      modifiers |= kModCtrl;
    } else if (candidate.shift == key && candidate.shift != candidate.plain) {
      forms = &candidate;
      // kKeyShiftTab passed with kModCtrl lands here, ends with both bits set and returns
      // kKeyCtrlTab.
      modifiers |= kModShift;
    }
    if (forms != nullptr) break;
  }
  if (forms == nullptr) return key;
  if (modifiers & kModAlt) return forms->alt;
  if (modifiers & kModCtrl) return forms->ctrl;
  if (modifiers & kModShift) return forms->shift;
  return forms->plain;
}

}  // namespace platform
