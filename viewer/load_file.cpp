// Loading a text into the line store. Paths are kept whole for opening; only
// what is shown is fitted to its field. The first screen is drawn and
// presented as soon as TextRows lines are read, while the rest is loading.
//
// The UTF-8 rule needs the whole text, but the text is stored as it is read:
// lines without a byte above 127 are the same either way; from the first
// line that is UTF-8 on, each line is stored decoded and its byte-for-byte
// form is kept aside, so a later line that is no UTF-8 can put the byte
// forms back without reading anything again (a stream cannot be read again).
#include "viewer/load_file.hpp"

#include <poll.h>

#include <algorithm>
#include <array>

#include "platform/text/code_page.hpp"
#include "platform/text/dos_files.hpp"
#include "platform/text/text_decoding.hpp"
#include "reading/line_coding.hpp"
#include "reading/line_reader.hpp"
#include "reading/read_report.hpp"
#include "reading/text_input.hpp"
#include "reading/texts.hpp"
#include "toolkit/text.hpp"
#include "toolkit/virtual_array.hpp"
#include "viewer/line_store.hpp"
#include "viewer/messages.hpp"
#include "viewer/screen.hpp"
#include "viewer/status_line.hpp"
#include "viewer/texts.hpp"

namespace viewer {

namespace {

constexpr std::size_t kBytesWidth = 10;  // the room of the Bytes field before the frame's corner
constexpr int kStreamWaitMs = 50;      // a stream is waited for in slices, the keyboard heard in between
constexpr int kReadsPerKeyCheck = 3;  // a regular file: the keyboard is looked at after every 128 KiB read

bool Readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, 0) > 0;  // data, an end, or an error: read(2) will not wait
}

// Hears the keyboard between reads: Esc or Ctrl-C stops the reading; other
// keys typed meanwhile stay for the viewer afterwards.
class LoadListener {
 public:
  LoadListener(toolkit::Toolkit& tk, const reading::TextSource& source) : tk_(tk), source_(source) {}

  // Asked before each read: false when the reading is to stop.
  bool MayRead() {
    if (source_.isStream) return WaitForData();
    return ++reads_ % kReadsPerKeyCheck != 0 || !tk_.StopKeyTyped();
  }

 private:
  bool WaitForData() {
    for (;;) {
      if (tk_.StopKeyTyped()) return false;
      if (Readable(source_.fd)) return true;
      (void)tk_.WaitInput(source_.fd, kStreamWaitMs);
    }
  }

  toolkit::Toolkit& tk_;
  const reading::TextSource& source_;
  int reads_ = 0;
};

enum class Coding {
  Undecided,  // only lines without a byte above 127 so far
  Decoded,    // UTF-8 so far: lines stored decoded, their byte forms kept aside
  Bytes,      // byte for byte, for good
  Named,      // turned into UTF-8 from the set the user named: decoded, for good
};

// Reads the lines of a text into the store, choosing their form as it goes.
class Loader {
 public:
  Loader(ViewerState& state, const reading::TextSource& source)
      : state_(state),
        listener_(state.Tk, source),
        input_(source, state.TextCharset),
        reader_([this](char* buffer, std::size_t size) { return input_.Read(buffer, size); },
                [this] { return listener_.MayRead(); }),
        coding_(input_.Transcoded() ? Coding::Named : Coding::Undecided) {}

  void Run() {
    while (state_.LineCount < reading::kMaxLines && !reader_.AtEnd()) {
      bool truncated = false;
      const std::string_view raw = reader_.ReadLine(truncated);
      if (reader_.Failed()) FatalError(state_, reading::kReadError);
      Take(raw, truncated);
    }
    if (reader_.Failed()) FatalError(state_, reading::kReadError);
    report_.leftOut = state_.LineCount == reading::kMaxLines && !reader_.AtEnd();
    report_.stopped = reader_.Stopped();
  }

  reading::LoadReport Report() const { return report_; }
  // Bytes of the text read (up to a Ctrl-Z; of a named set all that was read).
  std::uint64_t Consumed() const { return input_.Transcoded() ? input_.SourceBytes() : reader_.Consumed(); }

 private:
  void Take(std::string_view raw, bool truncated) {
    std::array<char, reading::kLineReadLimit> decoded;
    std::array<bool, reading::kLineReadLimit> pictures;
    std::size_t n = raw.size();
    platform::Utf8Kind kind = platform::Utf8Kind::NotUtf8;
    if (coding_ != Coding::Bytes) {
      kind = platform::DecodeUtf8Piece(raw, truncated, state_.LineCount == 0, decoded.data(), n, pictures.data());
    }
    reading::StoredLine line;
    if (coding_ == Coding::Named) {
      const bool isUtf8 = kind == platform::Utf8Kind::Utf8;
      Store(line, isUtf8 ? reading::MakeStoredLine({decoded.data(), n}, truncated, line, pictures.data())
                         : reading::MakeStoredLine(raw, truncated, line));
      return;
    }
    if (kind == platform::Utf8Kind::NotUtf8 && coding_ == Coding::Decoded) PutByteFormsBack();
    if (kind == platform::Utf8Kind::NotUtf8) coding_ = Coding::Bytes;
    if (kind == platform::Utf8Kind::Utf8 && coding_ == Coding::Undecided) StartDecoding();
    if (coding_ != Coding::Decoded) {
      Store(line, reading::MakeStoredLine(raw, truncated, line));
      return;
    }
    // The byte form aside, then the decoded form (a plain line is the same in both).
    cutByteForms_ += reading::MakeStoredLine(raw, truncated, line) ? 1 : 0;
    toolkit::ArrayPut(byteForms_, state_.LineCount, 0, &line);
    if (toolkit::ArrayErrorCode(byteForms_) != 0) FatalError(state_, kStoreWriteError);
    if (kind == platform::Utf8Kind::Utf8) {
      Store(line, reading::MakeStoredLine({decoded.data(), n}, truncated, line, pictures.data()));
    } else {
      Store(line, reading::MakeStoredLine(raw, truncated, line));
    }
  }

  void Store(const reading::StoredLine& line, bool cut) {
    report_.cutLines += cut ? 1 : 0;
    StoreLine(state_, static_cast<std::uint16_t>(state_.LineCount + 1), line);
    ++state_.LineCount;
    if (state_.LineCount == state_.TextRows) {
      RedrawText(state_);
      state_.Tk.Present();
    }
  }

  void StartDecoding() {
    if (!CreateLineArray(state_, byteForms_)) FatalError(state_, kStoreWriteError);
    coding_ = Coding::Decoded;
    firstDecoded_ = state_.LineCount;
    cutBefore_ = report_.cutLines;
    cutByteForms_ = 0;
  }

  // The text is no UTF-8 after all: every line since the first decoded one
  // gets its byte form back.
  void PutByteFormsBack() {
    reading::StoredLine line;
    for (std::uint16_t i = firstDecoded_; i < state_.LineCount; ++i) {
      toolkit::ArrayGet(byteForms_, i, 0, &line);
      if (toolkit::ArrayErrorCode(byteForms_) != 0) FatalError(state_, kStoreReadError);
      StoreLine(state_, static_cast<std::uint16_t>(i + 1), line);
    }
    toolkit::ArrayDispose(byteForms_);
    report_.cutLines = cutBefore_ + cutByteForms_;
    if (state_.LineCount >= state_.TextRows) RedrawText(state_);  // the first screen is up already
  }

  ViewerState& state_;
  LoadListener listener_;
  reading::TextInput input_;
  reading::LineReader reader_;
  Coding coding_;
  reading::LoadReport report_;
  toolkit::VirtualArray byteForms_;  // while decoding: the byte form of line n at element n - 1
  std::uint16_t firstDecoded_ = 0;    // lines before it (0-based) have no byte above 127
  int cutBefore_ = 0;                 // cut lines before firstDecoded_
  int cutByteForms_ = 0;              // cut lines among the byte forms kept aside
};

// The view after a load: the counts, where End goes, the screen drawn.
void FinishView(ViewerState& state) {
  state.TotalText = NumberText(state.LineCount, 5);
  UpdateLastTop(state);
  if (state.LineCount < state.TextRows) RedrawText(state);
  ClearStatusLine(state);
}

}  // namespace

std::string LoadingMessage(const std::string& fileName, int width) {
  const std::size_t fixed = kLoadingPrefix.size() + kLoadingSuffix.size();
  std::string shown = fileName;
  const std::size_t room = width > static_cast<int>(fixed) ? width - fixed : 0;
  if (shown.size() > room) {
    const std::size_t tail = room > kLoadingSuffix.size() ? room - kLoadingSuffix.size() : 0;
    shown = std::string(kLoadingSuffix) + shown.substr(shown.size() - tail);
  }
  return std::string(kLoadingPrefix) + shown + std::string(kLoadingSuffix);
}

std::string BytesText(long long size) {
  const std::string digits = toolkit::LongToText(static_cast<long>(size));
  if (digits.size() <= kBytesWidth) return digits;
  return toolkit::LongToText(static_cast<long>(size >> 20)) + " MB";  // a stream read for long
}

void LoadText(ViewerState& state, reading::TextSource& source) {
  state.FileName = toolkit::NormalisePath(source.path);
  const std::string held = reading::DescriptorName(source);  // <(cmd) and "-" are named by what they hold
  const std::string shownName = platform::Utf8ToCp437(held.empty() ? state.FileName : held);
  state.ShortName = toolkit::PadRight(platform::NamePart(shownName).substr(0, kShortNameWidth), kShortNameWidth);
  // A window's title names the file as the user gave it, whole.
  state.Tk.NameShown(held.empty() ? platform::NamePart(state.FileName) : held);
  state.ColOffset = 1;
  state.TopLine = 1;
  state.LineCount = 0;

  ShowMessage(state, LoadingMessage(shownName, state.Tk.ScreenColumns() - 2));
  state.Tk.Present();  // the message stands before the first byte is read
  Loader loader(state, source);
  loader.Run();
  const long long size = source.isStream ? static_cast<long long>(loader.Consumed()) : source.size;
  state.BytesText = BytesText(size);
  FinishView(state);
  if (!reading::CloseText(source)) FatalError(state, kCloseError);
  state.Bookmarks = {};
  state.StatusHidden = false;
  if (const std::string notice = reading::LoadNotice(loader.Report()); !notice.empty()) ShowNotice(state, notice);
}

}  // namespace viewer
