// What it takes to give the terminal back from anywhere, a signal handler
// included: its modes before the program, the modes the program runs in, and
// precomputed bytes that leave and re-enter the program's screen. Everything
// here is async-signal-safe once armed; the bytes to leave are double
// buffered so a handler never sees half of an update.
#pragma once

#include <termios.h>

#include <string_view>

namespace platform {

// Arms the guard for the terminal on fd: saved are the modes to restore,
// raw the modes the program uses; leave and enter are the bytes that give
// the screen back and take it again (bounded, a few hundred bytes).
void ArmTerminalGuard(int fd, const termios& saved, const termios& raw, std::string_view leave, std::string_view enter);
// Replaces the bytes that give the screen back (the cursor may have moved).
void UpdateLeaveBytes(std::string_view leave);
// Disarms: nothing is restored any more (after a normal release).
void DisarmTerminalGuard();

// Gives the terminal back now if armed (leave bytes, saved modes). Async-signal-safe.
void LeaveTerminalNow();
// Takes the terminal again after a stop (raw modes, enter bytes). Async-signal-safe.
void EnterTerminalNow();

}  // namespace platform
