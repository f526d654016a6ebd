// Times a program from its start to its first painted top-level window on the
// current X display, then reports its peak resident memory. Works the same
// for any X11 program, so different toolkits and languages compare fairly.
//   first_paint [--settle MS] [--watch FILE] -- program [args...]
// Prints "first_paint_ms=<ms> peak_rss_kb=<kB>" and ends the program. With
// --watch it also counts the times FILE was replaced (a new inode or
// modification time, looked at every millisecond) before the first paint,
// after it, and after the SIGTERM that ends the program:
// " writes_before_paint=N writes_after_paint=N writes_at_exit=N".
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// A window counts as painted once a sample of its pixels holds several
// colours; an unpainted window shows one (the background or nothing).
bool Painted(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return false;
    std::set<unsigned long> colours;
    for (int y = 0; y < attributes.height && colours.size() < 8; y += 7)
        for (int x = 0; x < attributes.width && colours.size() < 8; x += 7)
            colours.insert(XGetPixel(image, x, y));
    XDestroyImage(image);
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
        if (now.inode != last_.inode || now.mtimeNs != last_.mtimeNs)
            ++writes_[phase];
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

}  // namespace

int main(int argc, char** argv) {
    int settleMs = 1500;
    FileWatch watch;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--settle") == 0 && first + 1 < argc)
            settleMs = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--watch") == 0 && first + 1 < argc)
            watch.Start(argv[++first]);
        else if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr,
                     "usage: first_paint [--settle MS] [--watch FILE] -- program [args...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_paint: no X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    pid_t pid = fork();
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
        if (mapped && Painted(display, mapped)) {
            paintedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        watch.Poll(FileWatch::kBeforePaint);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A write made while the paint was being looked for counts before it.
    watch.Poll(FileWatch::kBeforePaint);
    for (const auto settled = Clock::now() + std::chrono::milliseconds(settleMs);
         Clock::now() < settled;) {
        watch.Poll(FileWatch::kAfterPaint);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const long peak = PeakRssKb(pid);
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
    std::printf("first_paint_ms=%.1f peak_rss_kb=%ld", paintedMs, peak);
    watch.Print();
    std::printf("\n");
    return paintedMs < 0 ? 1 : 0;
}
