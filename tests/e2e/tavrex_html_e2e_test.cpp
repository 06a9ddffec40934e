// The page of tavrex --html: valid HTML as a strict parser of Debian's
// (python3-html5lib) reads it, every byte of code page 437 escaped or drawn,
// the VGA font embedded with its attribution; and shown in headless Chromium,
// served on loopback only, in the VGA's cells of 9 x 16 pixels: a block of
// full blocks without a seam between its cells (their 9th column repeats the
// 8th), and the 9th column of a shade (no line drawing) blank.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <png.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "tests/support/run_process.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

using test_support::RunProcess;

// Serves one page to every request on 127.0.0.1 until it is destroyed.
class LoopbackServer {
 public:
  // The page is copied in first, then the thread starts as the last step, so Serve never sees a
  // half-built object. If any socket call fails, the constructor returns early with port_ still 0
  // and no thread running.
  explicit LoopbackServer(std::string page) : page_(std::move(page)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The port in the address is still 0, which lets the kernel choose a free one. getsockname
    // then writes that choice back into address, where Url gets its number from.
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  // The order matters: the flag is set first, shutdown wakes an accept4 that is still waiting, and
  // the descriptor is closed only after the join, when Serve no longer uses it. joinable() is
  // false when the constructor gave up early.
  ~LoopbackServer() {
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(listener_);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/tekst.html"; }

 private:
  // Clients are handled one after another on the single thread; a failing accept4, as after the
  // destructor's shutdown, ends the loop.
  void Serve() {
    while (!stopping_) {
      const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) return;
      std::string request;
      char buffer[4096];
      ssize_t n;
      // The search comes before the read, so once the blank line that ends the headers is in, no
      // further read can block on a client that waits for its answer.
      while (request.find("\r\n\r\n") == std::string::npos && (n = read(client, buffer, sizeof buffer)) > 0) {
        request.append(buffer, static_cast<std::size_t>(n));
      }
      // The space after the path makes it match exactly; any other request the browser makes on
      // its own gets an empty 404.
      const bool page = request.starts_with("GET /tekst.html ");
      const std::string body = page ? page_ : std::string();
      const std::string reply = std::string(page ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                                "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
      // write may take only part of the reply, so the loop goes on from what was sent; an error
      // gives up on this client only.
      for (std::size_t sent = 0; sent < reply.size();) {
        const ssize_t w = write(client, reply.data() + sent, reply.size() - sent);
        if (w <= 0) break;
        sent += static_cast<std::size_t>(w);
      }
      close(client);
    }
  }

  std::string page_;
  int listener_ = -1;
  int port_ = 0;
  // Written by the destructor's thread and read by Serve's, hence atomic.
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// Pixels lie row by row from the top, four bytes each. At drops the alpha and packs the rest as
// 0xRRGGBB, so bytes FF FF 55 give 0xFFFF55; x and y must lie inside the picture, as nothing
// checks them.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  std::uint32_t At(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
  }
};

bool ReadPng(const std::string& path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
  // The format has to be set before PNG_IMAGE_SIZE is used, which derives the buffer's size from
  // it; the finishing call converts to it whatever the file holds.
  image.format = PNG_FORMAT_RGBA;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) != 0;
}

class TavrexHtml : public ::testing::Test {
 protected:
  std::string Page(const std::string& text) {
    scratch.Write("TEKST.TXT", text);
    const auto result = RunProcess({TAVREX_EXE, "--html", "TEKST.TXT"}, scratch.Path(), {"NO_COLOR="});
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out;
  }
  test_support::ScratchDir scratch;
};

TEST_F(TavrexHtml, AValidPageThatEscapesOrDrawsEveryByte) {
  std::string text;
  for (int b = 0; b < 256; ++b) {
    // LF, CR and byte 26 are left out because they end a line or the text instead of being drawn.
    if (b != 10 && b != 13 && b != 26) text.push_back(static_cast<char>(b));
  }
  const std::string page = Page(text + "\r\n<b>&amp;</b>\r\n");
  scratch.Write("tekst.html", page);
  // In strict mode html5lib raises an exception at the first parse error, which gives Python a
  // nonzero exit code and a traceback in err.
  const auto parsed = RunProcess({"/usr/bin/python3", "-c",
                                  "import html5lib, sys\n"
                                  "html5lib.HTMLParser(strict=True).parse(open(sys.argv[1], 'rb'))",
                                  scratch.File("tekst.html")});
  EXPECT_EQ(parsed.exitCode, 0) << parsed.err;

  const std::size_t start = page.find("<pre>\n");
  const std::size_t end = page.find("</pre>");
  ASSERT_NE(start, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  // The 6 is the length of "<pre>\n". The first "</pre>" is the real end, since a "<" in the text
  // is escaped.
  EXPECT_EQ(page.substr(start + 6, end - start - 6),
            " ☺☻♥♦♣♠•◘\t♂♀♫☼►◄↕‼¶§▬↨↑↓←∟↔▲▼ !\"#$%&amp;'()*+,-./0123456789:;&lt;=&gt;?@"
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~⌂ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
            "áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0\n"
            "&lt;b&gt;&amp;amp;&lt;/b&gt;\n");
  // The VGA font embedded, and the attribution its licence asks for.
  EXPECT_NE(page.find("src: url(data:font/ttf;base64,AAEAAA"), std::string::npos);
  for (const char* part : {"VileR", "https://int10h.org/oldschool-pc-fonts/", "https://creativecommons.org/licenses/by-sa/4.0/",
                           "CC BY-SA 4.0", "ongewijzigd", "zonder enige garantie"}) {
    EXPECT_NE(page.find(part), std::string::npos) << part;
  }
  // The text area's colours: yellow on cyan.
  EXPECT_NE(page.find("background: #00AAAA; color: #FFFF55;"), std::string::npos);
}

TEST_F(TavrexHtml, ABlockOfFullBlocksShowsWithoutSeamsInChromium) {
  const std::string row(16, '\xDB');
  std::string text;
  for (int i = 0; i < 8; ++i) text += row + "\r\n";
  text += std::string(16, '\xB2') + "\r\n";
  // The server lives until the end of the test, so it is still answering while Chromium loads the
  // page.
  LoopbackServer server(Page(text));
  const std::string shot = scratch.File("scherm.png");
  // A scale factor of 1 makes one CSS pixel one picture pixel, and the 400 x 300 window holds
  // everything checked below, which reaches no further than pixel 160 either way.
  std::vector<std::string> chromium = {"/usr/bin/chromium", "--headless", "--disable-gpu", "--no-first-run",
                                       "--disable-background-networking", "--disable-component-update",
                                       "--disable-sync", "--user-data-dir=" + scratch.MakeDir("profiel"),
                                       "--hide-scrollbars", "--force-device-scale-factor=1", "--window-size=400,300",
                                       "--screenshot=" + shot};
  // Chromium refuses to start as root with its sandbox on.
  if (geteuid() == 0) chromium.push_back("--no-sandbox");
  chromium.push_back(server.Url());
  const auto shown = RunProcess(chromium, scratch.Path());
  ASSERT_EQ(shown.exitCode, 0) << shown.err;
  Picture picture;
  ASSERT_TRUE(ReadPng(shot, picture));
  // The <pre> stands 16 pixels in; its 16 x 8 cells of 9 x 16 pixels are all yellow.
  constexpr std::uint32_t kYellow = 0xFFFF55, kCyan = 0x00AAAA;
  for (int y = 16; y < 16 + 8 * 16; ++y) {
    for (int x = 16; x < 16 + 16 * 9; ++x) {
      // For example, x = 24 is the 9th column of cell 1, and x = 25 the first of cell 2.
      ASSERT_EQ(picture.At(x, y), kYellow) << "a seam at pixel " << x << "," << y << ", in cell "
                                           << (x - 16) / 9 + 1 << " of row " << (y - 16) / 16 + 1;
    }
  }
  EXPECT_EQ(picture.At(16 + 16 * 9, 20), kCyan);  // and no further
  // The shades below: dots in their left 8 columns, the 9th of each cell blank.
  bool dots = false;
  for (int y = 16 + 8 * 16; y < 16 + 9 * 16; ++y) {
    for (int cell = 0; cell < 16; ++cell) {
      ASSERT_EQ(picture.At(16 + cell * 9 + 8, y), kCyan) << "cell " << cell + 1 << ", dot row " << y % 16;
      // One yellow pixel in the 4th column of any cell is enough; without this, a row in which
      // nothing was drawn would pass the check for blank columns.
      dots = dots || picture.At(16 + cell * 9 + 3, y) == kYellow;
    }
  }
  EXPECT_TRUE(dots);
  // Row 160 is the first below the shades, so the background must show again there.
  EXPECT_EQ(picture.At(20, 16 + 9 * 16), kCyan);
}

}  // namespace
