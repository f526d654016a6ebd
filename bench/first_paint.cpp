// SPDX-License-Identifier: GPL-3.0-or-later

// Times a program from its start to its first painted top-level window on the
// current X display, then reports its peak resident memory. Works the same
// for any X11 program, so different toolkits and languages compare fairly.
//   first_paint [--settle MS] [--watch FILE] [--keys N [--slow FACTOR]] [--search TEXT]
//               -- program [args...]
// Prints "first_paint_ms=<ms> drawn_ms=<ms> peak_rss_kb=<kB>" and ends the
// program. first_paint_ms is the window's first pixels; drawn_ms the last time
// within the settling time (1.5 s unless --settle says) that 50 pixels or more
// of the whole window changed from one look to the next, the fully drawn
// window (a text cursor's blink changes fewer). With
// --watch it also counts the times FILE was replaced (a new inode or
// modification time, looked at every millisecond) before the first paint,
// after it, and after the SIGTERM that ends the program:
// " writes_before_paint=N writes_after_paint=N writes_at_exit=N".
//
// With --keys N it then types into the program's focused input box through
// the XTest extension, as a user would, and times each of N keystrokes from
// the key press to the first change of the window's output pixels, adding
// "keys_ms=<ms>,<ms>,...". The keys alternate between "5" and BackSpace after
// End, so that every one changes the input and so the output. Which pixels
// are output is learnt from outside: those that differ between the two
// settled states, minus those near the text cursor (the input box's own
// echo and the cursor's blinking), which is found as the pixels that change
// while nothing is typed; of those, the group nearest the input's rows (the
// output box, not a status line or caption that typing also changes).
//
// With --search TEXT it then presses Ctrl+Shift+S, which takes the main
// window's focus from its input box to the Search Units box, and types TEXT into it, then
// as many BackSpaces, timing each key from its press to the first look at
// which 50 pixels or more of the window changed, away from the search box's
// own line (its echo and cursor); and to the last such change before the
// window stays still for 300 ms: "search_first_ms=.. search_narrow_ms=..,..
// search_back_ms=..,.." and the same with _done_ms. The first key is the
// first the process sees in that box.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A window counts as painted once a sample of its pixels holds several
// colours; an unpainted window shows one (the background or nothing). The
// sample is fifteen thin strips across the window: reading the whole window back
// took 20-40 ms on a busy machine, and a write the program made right after
// its paint then fell within the look that found the paint.
bool Painted(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    constexpr int kStrips = 15;
    constexpr int kStripHeight = 2;
    std::set<unsigned long> colours;
    for (int k = 1; k <= kStrips && colours.size() < 8; ++k) {
        const int top = attributes.height * k / (kStrips + 1);
        XImage* image = XGetImage(display, window, 0, top, static_cast<unsigned>(attributes.width),
                                  kStripHeight, AllPlanes, ZPixmap);
        if (!image)
            return false;
        for (int y = 0; y < kStripHeight && colours.size() < 8; ++y)
            for (int x = 0; x < attributes.width && colours.size() < 8; x += 7)
                colours.insert(XGetPixel(image, x, y));
        XDestroyImage(image);
    }
    return colours.size() >= 8;
}

long PeakRssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// The wall clock in ms, the clock of a file's modification time.
double RealMs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A file's replacements, by the phase of the program's life they fell in.
class FileWatch {
  public:
    enum Phase { kBeforePaint, kAfterPaint, kAtExit };

    void Start(const char* path) {
        path_ = path;
        last_ = Look();
    }
    void Poll(Phase phase) {
        if (!path_)
            return;
        const Seen now = Look();
        if (now.inode != last_.inode || now.mtimeNs != last_.mtimeNs) {
            ++writes_[phase];
            if (std::getenv("FIRST_PAINT_DEBUG"))
                std::fprintf(stderr, "write in phase %d: file time %.1f ms, seen at %.1f ms\n",
                             phase, std::fmod(static_cast<double>(now.mtimeNs) / 1e6, 1e6),
                             std::fmod(RealMs(), 1e6));
        }
        last_ = now;
    }
    void Print() const {
        if (path_)
            std::printf(" writes_before_paint=%d writes_after_paint=%d writes_at_exit=%d",
                        writes_[kBeforePaint], writes_[kAfterPaint], writes_[kAtExit]);
    }

  private:
    struct Seen {
        ino_t inode = 0;
        long long mtimeNs = 0;
    };
    Seen Look() const {
        struct stat st {};
        if (::stat(path_, &st) != 0)
            return {};
        return {st.st_ino,
                static_cast<long long>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    }

    const char* path_ = nullptr;
    Seen last_;
    int writes_[3] = {0, 0, 0};
};

int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;  // windows vanish while being looked at; that is fine
}

// Xlib ends the process when the connection breaks; the start is then still
// reported, as one that never painted, so that its round keeps its place.
pid_t gProgram = 0;  // the program started, ended with the probe

int LostDisplay(Display*) {
    if (gProgram > 0)
        kill(gProgram, SIGKILL);
    std::printf("first_paint_ms=-1 drawn_ms=-1 peak_rss_kb=-1 lost_display=1\n");
    std::fflush(stdout);
    std::fprintf(stderr, "first_paint: lost the X display\n");
    _exit(1);
}

// The window's pixels, one value per pixel, row after row.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<unsigned long> pixels;
};

Frame Grab(Display* display, Window window, int x, int y, int width, int height) {
    Frame frame;
    XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image)
        return frame;
    frame.width = width;
    frame.height = height;
    frame.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Rows copied as they are when a pixel is one 32-bit word (a 24-bit
    // display): XGetPixel per pixel would make each poll of a keystroke cost
    // time in proportion to the area watched, not to the change.
    const bool words = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
    for (int row = 0; row < height; ++row) {
        if (words) {
            const char* line =
                image->data + static_cast<std::ptrdiff_t>(row) * image->bytes_per_line;
            for (int column = 0; column < width; ++column) {
                std::uint32_t word;
                std::memcpy(&word, line + 4 * column, sizeof word);
                frame.pixels.push_back(word);
            }
        } else {
            for (int column = 0; column < width; ++column)
                frame.pixels.push_back(XGetPixel(image, column, row));
        }
    }
    XDestroyImage(image);
    return frame;
}

Frame GrabWhole(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return {};
    return Grab(display, window, 0, 0, attributes.width, attributes.height);
}

// Looks at the whole window through shared memory (MIT-SHM): the server
// copies the pixels into a segment we map, instead of sending 2-3 MB over the
// connection per look, so that a look costs about a millisecond and the
// window's last changes are seen within about that. Without the extension
// (or on a display whose pixels are not 32-bit words) it reads as Grab does.
class WindowShots {
  public:
    WindowShots(Display* display, Window window) : display_(display), window_(window) {
        int major = 0, minor = 0;
        Bool pixmaps = False;
        shared_ =
            XShmQueryExtension(display) && XShmQueryVersion(display, &major, &minor, &pixmaps);
    }
    WindowShots(const WindowShots&) = delete;
    WindowShots& operator=(const WindowShots&) = delete;
    ~WindowShots() { Release(); }

    // The window as it is now; an empty frame when it cannot be read.
    Frame Take() {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, window_, &attributes) ||
            attributes.map_state != IsViewable)
            return {};
        if (!shared_ || !Fit(attributes))
            return Grab(display_, window_, 0, 0, attributes.width, attributes.height);
        if (!XShmGetImage(display_, window_, image_, 0, 0, AllPlanes))
            return Grab(display_, window_, 0, 0, attributes.width, attributes.height);
        Frame frame;
        frame.width = image_->width;
        frame.height = image_->height;
        frame.pixels.resize(static_cast<std::size_t>(frame.width) *
                            static_cast<std::size_t>(frame.height));
        for (int row = 0; row < frame.height; ++row) {
            const char* line =
                image_->data + static_cast<std::ptrdiff_t>(row) * image_->bytes_per_line;
            for (int column = 0; column < frame.width; ++column) {
                std::uint32_t word;
                std::memcpy(&word, line + 4 * column, sizeof word);
                frame.pixels[static_cast<std::size_t>(row * frame.width + column)] = word;
            }
        }
        return frame;
    }

  private:
    // An image of the window's size in a segment, made again when the size changes.
    bool Fit(const XWindowAttributes& attributes) {
        if (image_ && image_->width == attributes.width && image_->height == attributes.height)
            return true;
        Release();
        image_ =
            XShmCreateImage(display_, attributes.visual, static_cast<unsigned>(attributes.depth),
                            ZPixmap, nullptr, &segment_, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height));
        if (!image_)
            return false;
        if (image_->bits_per_pixel != 32 || image_->byte_order != LSBFirst) {
            Release();
            shared_ = false;
            return false;
        }
        segment_.shmid = shmget(IPC_PRIVATE,
                                static_cast<std::size_t>(image_->bytes_per_line) *
                                    static_cast<std::size_t>(image_->height),
                                IPC_CREAT | 0600);
        if (segment_.shmid < 0) {
            Release();
            return false;
        }
        segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = False;
        // Marked for removal at once: it goes when both sides have let go,
        // even if this program is killed.
        shmctl(segment_.shmid, IPC_RMID, nullptr);
        if (segment_.shmaddr == reinterpret_cast<char*>(-1) || !XShmAttach(display_, &segment_)) {
            segment_.shmaddr = nullptr;
            Release();
            return false;
        }
        attached_ = true;
        XSync(display_, False);
        return true;
    }
    void Release() {
        if (attached_)
            XShmDetach(display_, &segment_);
        attached_ = false;
        if (segment_.shmaddr)
            shmdt(segment_.shmaddr);
        segment_.shmaddr = nullptr;
        if (image_) {
            image_->data = nullptr;
            XDestroyImage(image_);
        }
        image_ = nullptr;
    }

    Display* display_;
    Window window_;
    bool shared_ = false;
    bool attached_ = false;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
};

void Sleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void PressKey(Display* display, KeySym symbol) {
    const KeyCode code = XKeysymToKeycode(display, symbol);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
    void Add(int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
};

// A change of at least this many pixels counts: a text cursor's blink is
// fewer.
constexpr long kChangedPixels = 50;

// Where the window changed after its first pixels, for finding what is drawn
// late.
void PrintLateChange(const Frame& before, const Frame& after, double ms) {
    Box changed;
    if (before.width == after.width && before.height == after.height) {
        for (int y = 0; y < after.height; ++y) {
            for (int x = 0; x < after.width; ++x) {
                const std::size_t at =
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(after.width) +
                    static_cast<std::size_t>(x);
                if (before.pixels[at] != after.pixels[at])
                    changed.Add(x, y);
            }
        }
    }
    std::fprintf(stderr, "late change at %.1f ms: x %d-%d y %d-%d of %dx%d\n", ms, changed.left,
                 changed.right, changed.top, changed.bottom, after.width, after.height);
}

// The pixels that differ between two looks, outside SKIP; a change of size
// counts as the whole window.
long ChangedPixels(const Frame& before, const Frame& after, const Box& skip = Box()) {
    if (before.width != after.width || before.height != after.height)
        return static_cast<long>(std::max(before.pixels.size(), after.pixels.size()));
    long changed = 0;
    for (int y = 0; y < after.height; ++y) {
        const bool skipRow = y >= skip.top && y <= skip.bottom;
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(after.width);
        for (int x = 0; x < after.width; ++x) {
            if (skipRow && x >= skip.left && x <= skip.right)
                continue;
            changed += before.pixels[row + static_cast<std::size_t>(x)] !=
                       after.pixels[row + static_cast<std::size_t>(x)];
        }
    }
    return changed;
}

// Typing may change more than the output (a status line, a caption): the
// output is the group of changed pixels nearest the input's rows, and the
// rest is unmarked. Watching them all would make each poll grab the box
// around all of them, which costs a window with a status line far from its
// output more per poll than one without, and times the poll, not the window.
// Changed pixels within kGap of each other are one group.
Box OutputNearest(std::vector<char>& watched, int frameWidth, const Box& cursor) {
    constexpr int kGap = 12;
    const int frameHeight = static_cast<int>(watched.size()) / frameWidth;
    std::vector<int> group(watched.size(), -1);
    std::vector<Box> boxes;
    std::vector<std::size_t> stack;
    for (std::size_t p = 0; p < watched.size(); ++p) {
        if (!watched[p] || group[p] >= 0)
            continue;
        const int id = static_cast<int>(boxes.size());
        boxes.emplace_back();
        group[p] = id;
        stack.push_back(p);
        while (!stack.empty()) {
            const std::size_t q = stack.back();
            stack.pop_back();
            const int x = static_cast<int>(q) % frameWidth;
            const int y = static_cast<int>(q) / frameWidth;
            boxes[static_cast<std::size_t>(id)].Add(x, y);
            for (int ny = std::max(0, y - kGap); ny <= std::min(frameHeight - 1, y + kGap); ++ny)
                for (int nx = std::max(0, x - kGap); nx <= std::min(frameWidth - 1, x + kGap);
                     ++nx) {
                    const std::size_t n = static_cast<std::size_t>(ny * frameWidth + nx);
                    if (watched[n] && group[n] < 0) {
                        group[n] = id;
                        stack.push_back(n);
                    }
                }
        }
    }
    const int cursorRow = (cursor.top + cursor.bottom) / 2;
    auto distance = [cursorRow](const Box& box) {
        const int row = (box.top + box.bottom) / 2;
        return row > cursorRow ? row - cursorRow : cursorRow - row;
    };
    std::size_t nearest = 0;
    for (std::size_t id = 1; id < boxes.size(); ++id)
        if (distance(boxes[id]) < distance(boxes[nearest]))
            nearest = id;
    for (std::size_t p = 0; p < watched.size(); ++p)
        watched[p] = watched[p] && group[p] == static_cast<int>(nearest);
    if (std::getenv("FIRST_PAINT_DEBUG")) {
        for (std::size_t id = 0; id < boxes.size(); ++id)
            std::fprintf(stderr, "changed group %zu: x %d-%d y %d-%d%s\n", id, boxes[id].left,
                         boxes[id].right, boxes[id].top, boxes[id].bottom,
                         id == nearest ? " (watched)" : "");
        std::fprintf(stderr, "cursor: x %d-%d y %d-%d\n", cursor.left, cursor.right, cursor.top,
                     cursor.bottom);
    }
    return boxes[nearest];
}

// The text cursor: whatever changes over more than one blink with no key
// (empty when nothing does, or the window changed its size).
template <typename Look>
Box BlinkingCursor(const Frame& still, Look look) {
    Box cursor;
    for (int i = 0; i < 14; ++i) {
        Sleep(100);
        const Frame now = look();
        if (now.pixels.size() != still.pixels.size())
            return {};
        for (std::size_t p = 0; p < now.pixels.size(); ++p)
            if (now.pixels[p] != still.pixels[p])
                cursor.Add(static_cast<int>(p) % still.width, static_cast<int>(p) / still.width);
    }
    return cursor;
}

// Times N keystrokes as described at the top; empty when the window shows
// no output that follows its input. A keystroke whose output has not changed
// within two seconds is left out. slow stretches the waits for the program to
// settle, for a program run under a profiler.
std::vector<double> TimeKeystrokes(Display* display, Window window, int keys, int slow) {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    Sleep(300 * slow);
    PressKey(display, XK_End);
    Sleep(300 * slow);
    const Frame still = GrabWhole(display, window);
    const Box cursor = BlinkingCursor(still, [&] { return GrabWhole(display, window); });
    if (cursor.Empty())
        return {};  // no blinking cursor: no focused input box
    PressKey(display, XK_5);
    Sleep(400 * slow);
    const Frame typed = GrabWhole(display, window);
    PressKey(display, XK_BackSpace);
    Sleep(400 * slow);
    if (typed.pixels.size() != still.pixels.size())
        return {};
    // Output: what typing changed, away from the input box's text (a band
    // around the cursor's rows, 80 pixels either side of it).
    std::vector<char> watched(still.pixels.size(), 0);
    Box output;
    for (std::size_t p = 0; p < still.pixels.size(); ++p) {
        const int x = static_cast<int>(p) % still.width;
        const int y = static_cast<int>(p) / still.width;
        const bool nearCursor = y >= cursor.top - 6 && y <= cursor.bottom + 6 &&
                                x >= cursor.left - 80 && x <= cursor.right + 80;
        if (typed.pixels[p] != still.pixels[p] && !nearCursor) {
            watched[p] = 1;
            output.Add(x, y);
        }
    }
    if (output.Empty())
        return {};
    output = OutputNearest(watched, still.width, cursor);
    const int width = output.right - output.left + 1;
    const int height = output.bottom - output.top + 1;
    auto changed = [&](const Frame& before, const Frame& after) {
        if (after.pixels.size() != before.pixels.size())
            return false;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y * width + x);
                const std::size_t whole =
                    static_cast<std::size_t>((output.top + y) * still.width + output.left + x);
                if (watched[whole] && after.pixels[at] != before.pixels[at])
                    return true;
            }
        return false;
    };
    std::vector<double> times;
    for (int i = 0; i < keys; ++i) {
        const Frame before = Grab(display, window, output.left, output.top, width, height);
        const auto pressed = Clock::now();
        PressKey(display, i % 2 == 0 ? XK_5 : XK_BackSpace);
        double ms = -1;
        while (std::chrono::duration<double>(Clock::now() - pressed).count() < 2 * slow) {
            const Frame now = Grab(display, window, output.left, output.top, width, height);
            if (changed(before, now)) {
                ms = std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (ms >= 0)
            times.push_back(ms);
        Sleep(120 * slow);  // settled, and the next key is a new keystroke
    }
    return times;
}

// The times of keys of one kind: to the first change, and to the last.
struct KeyTimes {
    std::vector<double> first;
    std::vector<double> done;
};

// One key, from its press to the first look at which kChangedPixels or more
// changed outside SKIP, and to the last such change from one look to the
// next before the window has been still for 300 ms. A key that changed
// nothing within two seconds is left out.
void TimeOneKey(Display* display, WindowShots& shots, KeySym key, const Box& skip,
                KeyTimes& times) {
    const Frame before = shots.Take();
    Frame last = before;
    const auto pressed = Clock::now();
    PressKey(display, key);
    double first = -1;
    double done = -1;
    for (;;) {
        const Frame now = shots.Take();
        const double at = std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
        if (first < 0 && ChangedPixels(before, now, skip) >= kChangedPixels)
            first = done = at;
        else if (first >= 0 && ChangedPixels(last, now, skip) >= kChangedPixels)
            done = at;
        last = now;
        if (first < 0 ? at > 2000 : at - done > 300)
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (first >= 0) {
        times.first.push_back(first);
        times.done.push_back(done);
    }
}

struct SearchTimes {
    KeyTimes first;   // the first key into the empty box
    KeyTimes narrow;  // the others of the text
    KeyTimes back;    // BackSpace, the last one back to the empty box
};

// Types TEXT (lower-case letters, digits and spaces) into the Search Units box
// and takes it back, as described at the top.
SearchTimes TimeSearchKeys(Display* display, Window window, const std::string& text) {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    Sleep(300);
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    const KeyCode s = XKeysymToKeycode(display, XK_s);
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XTestFakeKeyEvent(display, s, True, CurrentTime);
    XTestFakeKeyEvent(display, s, False, CurrentTime);
    XTestFakeKeyEvent(display, shift, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XFlush(display);
    Sleep(300);
    WindowShots shots(display, window);
    const Frame still = shots.Take();
    const Box cursor = BlinkingCursor(still, [&] { return shots.Take(); });
    if (cursor.Empty())
        return {};
    // The search box's line: the typed text grows to the right of the cursor.
    Box line;
    line.Add(cursor.left - 80, cursor.top - 6);
    line.Add(cursor.right + 80 + 12 * static_cast<int>(text.size()), cursor.bottom + 6);
    if (std::getenv("FIRST_PAINT_DEBUG")) {
        const auto began = Clock::now();
        for (int i = 0; i < 20; ++i)
            ChangedPixels(still, shots.Take(), line);
        std::fprintf(stderr, "search cursor: x %d-%d y %d-%d; a look and its comparison %.2f ms\n",
                     cursor.left, cursor.right, cursor.top, cursor.bottom,
                     std::chrono::duration<double, std::milli>(Clock::now() - began).count() / 20);
    }
    SearchTimes times;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const KeySym key =
            text[i] == ' ' ? XK_space : XStringToKeysym(std::string(1, text[i]).c_str());
        TimeOneKey(display, shots, key, line, i == 0 ? times.first : times.narrow);
        Sleep(120);
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        TimeOneKey(display, shots, XK_BackSpace, line, times.back);
        Sleep(120);
    }
    return times;
}

void PrintTimes(const char* name, const std::vector<double>& times) {
    std::printf(" %s=", name);
    for (std::size_t i = 0; i < times.size(); ++i)
        std::printf("%s%.2f", i ? "," : "", times[i]);
    if (times.empty())
        std::printf("none");
}

}  // namespace

int main(int argc, char** argv) {
    int settleMs = 1500;
    FileWatch watch;
    int keys = 0;
    int slow = 1;
    const char* searchText = nullptr;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--settle") == 0 && first + 1 < argc)
            settleMs = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--watch") == 0 && first + 1 < argc)
            watch.Start(argv[++first]);
        else if (std::strcmp(argv[first], "--keys") == 0 && first + 1 < argc)
            keys = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--search") == 0 && first + 1 < argc)
            searchText = argv[++first];
        else if (std::strcmp(argv[first], "--slow") == 0 && first + 1 < argc)
            slow = std::max(1, std::atoi(argv[++first]));
        else if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr,
                     "usage: first_paint [--settle MS] [--watch FILE] [--keys N [--slow FACTOR]] "
                     "[--search TEXT] -- program [args...]\n");
        return 2;
    }
    // Under Xvfb about one connection in a hundred is refused while the last
    // program's is being torn down; a second try a moment later gets in. The
    // clock starts after this.
    Display* display = XOpenDisplay(nullptr);
    for (int attempt = 1; !display && attempt < 20; ++attempt) {
        Sleep(50);
        display = XOpenDisplay(nullptr);
    }
    if (!display) {
        std::fprintf(stderr, "first_paint: no X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    XSetIOErrorHandler(LostDisplay);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    gProgram = pid;
    if (pid == 0) {
        // The programs' own chatter would mix with the figures.
        if (FILE* null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), 1);
            dup2(fileno(null), 2);
        }
        execvp(argv[first], argv + first);
        _exit(127);
    }
    Window mapped = 0;
    double paintedMs = -1;
    while (paintedMs < 0) {
        if (std::chrono::duration<double>(Clock::now() - start).count() > 30)
            break;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                XWindowAttributes a;
                if (XGetWindowAttributes(display, event.xmap.window, &a) && a.width >= 200 &&
                    a.height >= 150)
                    mapped = event.xmap.window;
            }
        }
        const double lookedAt = RealMs();
        if (mapped && Painted(display, mapped)) {
            paintedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (std::getenv("FIRST_PAINT_DEBUG"))
                std::fprintf(stderr, "painted: look began %.1f ms, ended %.1f ms\n",
                             std::fmod(lookedAt, 1e6), std::fmod(RealMs(), 1e6));
            break;
        }
        watch.Poll(FileWatch::kBeforePaint);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A write made while the paint was being looked for counts before it.
    watch.Poll(FileWatch::kBeforePaint);
    // The fully drawn window: the last look of the settling time that changed
    // from the look before it.
    double drawnMs = paintedMs;
    std::optional<WindowShots> shots;
    Frame previous;
    if (paintedMs >= 0) {
        shots.emplace(display, mapped);
        previous = shots->Take();
    }
    for (const auto settled = Clock::now() + std::chrono::milliseconds(settleMs);
         Clock::now() < settled;) {
        watch.Poll(FileWatch::kAfterPaint);
        if (shots) {
            Frame now = shots->Take();
            if (!now.pixels.empty()) {
                if (ChangedPixels(previous, now) >= kChangedPixels) {
                    drawnMs =
                        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    if (std::getenv("FIRST_PAINT_DEBUG"))
                        PrintLateChange(previous, now, drawnMs);
                }
                previous = std::move(now);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    shots.reset();
    // Peak memory of the start, before any typing.
    const long peak = PeakRssKb(pid);
    std::vector<double> keystrokes;
    if (keys > 0 && mapped && paintedMs >= 0)
        keystrokes = TimeKeystrokes(display, mapped, keys, slow);
    SearchTimes search;
    if (searchText && mapped && paintedMs >= 0)
        search = TimeSearchKeys(display, mapped, searchText);
    kill(pid, SIGTERM);
    for (int i = 0; i < 2000 && waitpid(pid, nullptr, WNOHANG) == 0; ++i) {
        watch.Poll(FileWatch::kAtExit);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    watch.Poll(FileWatch::kAtExit);
    XCloseDisplay(display);
    std::printf("first_paint_ms=%.1f drawn_ms=%.1f peak_rss_kb=%ld", paintedMs, drawnMs, peak);
    watch.Print();
    if (keys > 0)
        PrintTimes("keys_ms", keystrokes);
    if (searchText) {
        PrintTimes("search_first_ms", search.first.first);
        PrintTimes("search_first_done_ms", search.first.done);
        PrintTimes("search_narrow_ms", search.narrow.first);
        PrintTimes("search_narrow_done_ms", search.narrow.done);
        PrintTimes("search_back_ms", search.back.first);
        PrintTimes("search_back_done_ms", search.back.done);
    }
    std::printf("\n");
    return paintedMs < 0 ? 1 : 0;
}
