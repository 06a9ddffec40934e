// What it takes to give the terminal back from a terminating signal's
// handler: its modes before the program and precomputed bytes that leave the
// program's screen. Everything here is async-signal-safe once armed; the
// bytes to leave are double buffered so a handler never sees half of an update.
#pragma once

#include <termios.h>

#include <string_view>

namespace platform {

// Arms the guard for the terminal on fd: saved are the modes to restore,
// leave the bytes that give the screen back (bounded, a few hundred bytes).
void ArmTerminalGuard(int fd, const termios& saved, std::string_view leave);
// Replaces the bytes that give the screen back (the cursor may have moved).
void UpdateLeaveBytes(std::string_view leave);
// Disarms: nothing is restored any more (after a normal release).
void DisarmTerminalGuard();

// Gives the terminal back now if armed (leave bytes, saved modes). Async-signal-safe.
void LeaveTerminalNow();

}  // namespace platform
