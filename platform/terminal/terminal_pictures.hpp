// Whether the terminal draws pictures, found by asking it, never by TERM:
// first the cell size in pixels (xterm's CSI 16 t) and the primary device
// attributes (DA1), which every terminal answers and so ends the wait;
// attribute 4 there is Sixel, which wins (konsole draws both, and its kitty
// images vanish where they overlap). Only a terminal without it that says
// it is at least a VT220 is then asked kitty's graphics query (an image id
// it is to answer for, then DA1 again): an older one (the linux console,
// libvterm) could show the query's text. Inside tmux or screen the answers are the
// multiplexer's and the pictures would not survive it: cells there.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class PictureForm { None, Sixel, Kitty };

struct TerminalPictures {
  PictureForm form = PictureForm::None;
  int cellWidth = 0, cellHeight = 0;  // pixels; 0: not told
};

// What is sent to ask first, and then of a VT220 or later.
std::string PictureQueryBytes();
std::string KittyQueryBytes();
// Reads the answers in replies; true once the answer to DA1 is among them
// (nothing more is to come). Sixel where DA1 names it, else kitty's form
// where kitty answered.
bool ReadPictureReplies(std::string_view replies, TerminalPictures& pictures);
// True when the DA1 answer in replies says a VT220 or later (62 and up).
bool AnswersAsVt220(std::string_view replies);
// The multiplexer around the program ($TMUX, $STY, or a TERM of screen or tmux).
bool InsideMultiplexer();
// Asks the terminal on inputFd (its modes set for the question and put
// back) and outputFd, waiting up to kPictureQueryMilliseconds for the
// answer; the cell size from TIOCGWINSZ where the terminal does not say.
TerminalPictures AskForPictures(int inputFd, int outputFd);
constexpr int kPictureQueryMilliseconds = 300;

}  // namespace platform
