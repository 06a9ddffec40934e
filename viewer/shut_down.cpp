// Shut-down: the store and its backing file, the printer channel, the
// windows (closing the main window gives back what was beneath it) and the
// console.
#include "viewer/shut_down.hpp"

#include "platform/system/printer_channel.hpp"
#include "toolkit/virtual_array.hpp"

namespace viewer {

void ShutDown(ViewerState& state) {
  if (state.StoreCreated) {
    toolkit::ArrayDispose(state.Store);
    (void)toolkit::ArrayErrorCode(state.Store);
    state.StoreCreated = false;
  }
  platform::CloseChannel(state.Printer);
  toolkit::Toolkit& tk = state.Tk;
  while (tk.WindowsShown() > 0) tk.CloseTopWindow();
  tk.Release();
}

}  // namespace viewer
