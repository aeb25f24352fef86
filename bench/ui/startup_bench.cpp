// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the program against the reference window (reference_window),
// under a real X server: from the exec to the first frame that shows the
// window's content, that is the first X Damage event on one of the process's
// top-level windows after which the window is not one flat colour. At that
// moment it reads
//   - the wall time since the exec (CLOCK_MONOTONIC, taken just before the
//     spawn),
//   - the CPU time of all the process's threads: the sum of the first field
//     of /proc/PID/task/*/schedstat (nanoseconds on the CPU),
//   - the peak resident memory, VmHWM of /proc/PID/status,
// then ends the process. Program and reference run in turns (ABBA order, so
// neither always goes first), after one unmeasured run of each.
//
//   startup_bench [options] PROGRAM REFERENCE     compare, print medians and ratios
//   startup_bench --once [options] -- COMMAND...  one run of COMMAND, print its figures
//   startup_bench --keys N [options] PROGRAM REFERENCE
//                   key-press latency: after each run's first frame, gives
//                   the window the input focus and presses Ctrl+Left N times
//                   through XTest, each once the window has been quiet for
//                   50 ms; the time from the press to the next X Damage
//                   event on the window is one sample (default 3 runs each)
//
// Options:
//   --runs N        runs of each (default 31)
//   --display :N    use this X server; without it an Xvfb is started
//                   (1280x1024x24, black root) and stopped at the end
//   --timeout S     seconds a run may take to its first frame (default 30)
//   --term          end the process with SIGTERM and wait for it to exit,
//                   so a tool such as callgrind writes its output (default:
//                   SIGKILL)
//   --verbose       print every run
//   --snapshot F    with --once: write the first frame to F (PPM)
//   --smaps F       with --once: copy /proc/PID/smaps at the first frame to F
// Children run with QT_QPA_PLATFORM=xcb and their output goes to a log file
// that is shown when a run fails.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// --- The process's figures ------------------------------------------------------

// Sum of the time on the CPU of every live thread, in ns; -1 when the
// process is gone.
long long threadsCpuNs(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(dir.c_str());
    if (!d) return -1;
    long long sum = 0;
    while (const dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream in(dir + "/" + e->d_name + "/schedstat");
        long long onCpu = 0;
        if (in >> onCpu) sum += onCpu;
    }
    closedir(d);
    return sum;
}

// The process's CPU clock: every thread, those that already exited too.
long long processCpuNs(pid_t pid) {
    clockid_t clock{};
    timespec ts{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &ts) != 0) return -1;
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

long peakResidentKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

int threadCount(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("Threads:", 0) == 0) return std::atoi(line.c_str() + 8);
    return -1;
}

// --- X -------------------------------------------------------------------------

int gXError = 0;
int onXError(Display*, XErrorEvent* e) {
    gXError = e->error_code;
    return 0;
}

// True when the window's whole image is one colour (or cannot be read, as
// while it is not yet viewable).
// With a path, a window that is not flat is written there as a PPM.
bool flatOrUnreadable(Display* dpy, Window w, const std::string& snapshot) {
    gXError = 0;
    XWindowAttributes wa{};
    if (!XGetWindowAttributes(dpy, w, &wa) || gXError || wa.map_state != IsViewable) return true;
    XImage* image = XGetImage(dpy, w, 0, 0, static_cast<unsigned>(wa.width), static_cast<unsigned>(wa.height),
                              AllPlanes, ZPixmap);
    XSync(dpy, False);
    if (!image || gXError) {
        if (image) XDestroyImage(image);
        return true;
    }
    bool flat = true;
    const unsigned long first = XGetPixel(image, 0, 0);
    if (image->bits_per_pixel == 32) {
        for (int y = 0; y < image->height && flat; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < image->width; ++x)
                if ((row[x] & 0xFFFFFFu) != (first & 0xFFFFFFu)) {
                    flat = false;
                    break;
                }
        }
    } else {
        for (int y = 0; y < image->height && flat; ++y)
            for (int x = 0; x < image->width; ++x)
                if (XGetPixel(image, x, y) != first) {
                    flat = false;
                    break;
                }
    }
    if (!flat && !snapshot.empty())
        if (FILE* f = std::fopen(snapshot.c_str(), "wb")) {
            std::fprintf(f, "P6\n%d %d\n255\n", image->width, image->height);
            for (int y = 0; y < image->height; ++y)
                for (int x = 0; x < image->width; ++x) {
                    const unsigned long p = XGetPixel(image, x, y);
                    const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                                  static_cast<unsigned char>(p)};
                    std::fwrite(rgb, 1, 3, f);
                }
            std::fclose(f);
        }
    XDestroyImage(image);
    return flat;
}

struct Xvfb {
    pid_t pid = -1;
    std::string display;
};

// Starts Xvfb on a free display; it says which once it accepts clients.
bool startXvfb(Xvfb* x) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(fds[0]);
        const int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, STDIN_FILENO);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-br", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        waitpid(pid, nullptr, 0);
        return false;
    }
    x->pid = pid;
    x->display = ":" + number;
    return true;
}

// --- One run ---------------------------------------------------------------------

struct Sample {
    double wallMs = 0;      // exec to the first frame
    double cpuMs = 0;       // all threads' CPU time then
    long hwmKb = 0;         // VmHWM then
    double firstDamageMs = 0;  // exec to the first damage of any kind
    int flatFrames = 0;     // damage events before it whose window was one colour
    int threads = 0;
    // The process's CPU clock minus cpuMs: threads that ended before the
    // frame (and the few microseconds between the two reads).
    double exitedThreadsMs = 0;
    std::vector<double> keyMs;  // with --keys: press to repaint, each press
};

class Runner {
public:
    Runner(Display* dpy, std::string display, double timeoutS, bool term, std::string logPath, int keys = 0)
        : dpy_(dpy),
          display_(std::move(display)),
          timeoutS_(timeoutS),
          term_(term),
          logPath_(std::move(logPath)),
          keys_(keys) {
        int error = 0;
        if (!XDamageQueryExtension(dpy_, &damageEvent_, &error)) {
            std::fprintf(stderr, "startup_bench: the X server has no DAMAGE extension\n");
            std::exit(1);
        }
        XSelectInput(dpy_, DefaultRootWindow(dpy_), SubstructureNotifyMask);
        XSync(dpy_, False);
    }

    // Runs argv until its first frame; false (with the reason on stderr)
    // when it exits, times out or shows nothing.
    bool run(const std::vector<std::string>& argv, Sample* out, const std::string& snapshot = {},
             const std::string& smaps = {}) {
        drain();
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        std::vector<std::string> envStrings;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
                envStrings.emplace_back(*e);
        envStrings.push_back("DISPLAY=" + display_);
        envStrings.emplace_back("QT_QPA_PLATFORM=xcb");
        std::vector<char*> env;
        for (std::string& s : envStrings) env.push_back(s.data());
        env.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t pid = -1;
        const long long t0 = monotonicNs();
        const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            std::fprintf(stderr, "startup_bench: cannot start %s: %s\n", args[0], std::strerror(rc));
            return false;
        }
        // A descriptor that polls readable when the process exits.
        const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));

        std::map<XID, Window> damages;  // damage -> window, of this process's top-levels
        std::vector<Window> windows;
        bool done = false, failed = false;
        const char* why = "";
        *out = Sample{};
        const long long deadline = t0 + static_cast<long long>(timeoutS_ * 1e9);
        while (!done && !failed) {
            while (!done && XPending(dpy_)) {
                XEvent ev;
                XNextEvent(dpy_, &ev);
                if (ev.type == CreateNotify && !ev.xcreatewindow.override_redirect) {
                    // Only one client runs at a time, so a new top-level is
                    // the process's. Watch it before it can be drawn.
                    const Window w = ev.xcreatewindow.window;
                    gXError = 0;
                    const Damage damage = XDamageCreate(dpy_, w, XDamageReportNonEmpty);
                    XSync(dpy_, False);
                    if (!gXError) {
                        damages[damage] = w;
                        windows.push_back(w);
                    }
                } else if (ev.type == DestroyNotify) {
                    const Window w = ev.xdestroywindow.window;
                    windows.erase(std::remove(windows.begin(), windows.end(), w), windows.end());
                } else if (ev.type == damageEvent_ + XDamageNotify) {
                    const auto* de = reinterpret_cast<const XDamageNotifyEvent*>(&ev);
                    const auto it = damages.find(de->damage);
                    if (it == damages.end()) continue;
                    // Read the figures first: the frame is on screen now.
                    const long long now = monotonicNs();
                    const long long cpu = threadsCpuNs(pid);
                    const long long processCpu = processCpuNs(pid);
                    const long hwm = peakResidentKb(pid);
                    const int threads = threadCount(pid);
                    XDamageSubtract(dpy_, de->damage, None, None);
                    if (out->firstDamageMs == 0) out->firstDamageMs = static_cast<double>(now - t0) / 1e6;
                    if (flatOrUnreadable(dpy_, it->second, snapshot)) {
                        ++out->flatFrames;
                        continue;
                    }
                    if (!smaps.empty()) {
                        std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
                        std::ofstream copy(smaps);
                        copy << in.rdbuf();
                    }
                    out->wallMs = static_cast<double>(now - t0) / 1e6;
                    out->cpuMs = static_cast<double>(cpu) / 1e6;
                    out->exitedThreadsMs = static_cast<double>(processCpu - cpu) / 1e6;
                    out->hwmKb = hwm;
                    out->threads = threads;
                    done = cpu >= 0 && hwm > 0;
                    if (!done) failed = true, why = "its /proc entry was gone at the first frame";
                    if (done && keys_ > 0 && !pressKeys(it->second, damages, &out->keyMs))
                        failed = true, why = "a key press was not followed by a repaint";
                }
            }
            if (done || failed) break;
            const long long left = deadline - monotonicNs();
            if (left <= 0) {
                failed = true;
                why = "no frame with content before the timeout";
                break;
            }
            pollfd fds[2] = {{ConnectionNumber(dpy_), POLLIN, 0}, {pidfd, POLLIN, 0}};
            const int n = poll(fds, pidfd >= 0 ? 2 : 1, static_cast<int>(std::min(left / 1000000 + 1, 1000LL)));
            if (n > 0 && pidfd >= 0 && (fds[1].revents & POLLIN) && !XPending(dpy_)) {
                failed = true;
                why = "it exited before showing a frame";
            }
        }
        end(pid, windows);
        if (pidfd >= 0) close(pidfd);
        if (failed) {
            std::fprintf(stderr, "startup_bench: %s: %s; its output:\n", args[0], why);
            std::ifstream log(logPath_);
            std::stringstream text;
            text << log.rdbuf();
            std::fprintf(stderr, "%s\n", text.str().c_str());
        }
        return done;
    }

private:
    // Waits until no damage has come for `quietMs`; false after 10 s.
    bool quiet(const std::map<XID, Window>& damages, long long quietMs) {
        const long long deadline = monotonicNs() + 10'000'000'000LL;
        long long last = monotonicNs();
        while (monotonicNs() - last < quietMs * 1'000'000LL) {
            if (monotonicNs() > deadline) return false;
            if (nextDamage(damages, last + quietMs * 1'000'000LL)) last = monotonicNs();
        }
        return true;
    }

    // The next damage event on one of `damages` before `until` (monotonic
    // ns), subtracted; false when none came.
    bool nextDamage(const std::map<XID, Window>& damages, long long until) {
        for (;;) {
            while (XPending(dpy_)) {
                XEvent ev;
                XNextEvent(dpy_, &ev);
                if (ev.type != damageEvent_ + XDamageNotify) continue;
                const auto* de = reinterpret_cast<const XDamageNotifyEvent*>(&ev);
                if (!damages.count(de->damage)) continue;
                XDamageSubtract(dpy_, de->damage, None, None);
                return true;
            }
            const long long left = until - monotonicNs();
            if (left <= 0) return false;
            pollfd fd{ConnectionNumber(dpy_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left / 1000000 + 1));
        }
    }

    // Presses Ctrl+Left keys_ times in `window`, each once it has been quiet,
    // and adds each press's time to its first repaint to `ms`.
    bool pressKeys(Window window, const std::map<XID, Window>& damages, std::vector<double>* ms) {
        XSetInputFocus(dpy_, window, RevertToParent, CurrentTime);
        XSync(dpy_, False);
        if (!quiet(damages, 300)) return false;
        const KeyCode ctrl = XKeysymToKeycode(dpy_, XK_Control_L);
        const KeyCode left = XKeysymToKeycode(dpy_, XK_Left);
        for (int i = 0; i < keys_; ++i) {
            if (!quiet(damages, 50)) return false;
            XTestFakeKeyEvent(dpy_, ctrl, True, CurrentTime);
            XTestFakeKeyEvent(dpy_, left, True, CurrentTime);
            XTestFakeKeyEvent(dpy_, left, False, CurrentTime);
            XTestFakeKeyEvent(dpy_, ctrl, False, CurrentTime);
            const long long t = monotonicNs();
            XFlush(dpy_);
            if (!nextDamage(damages, t + 5'000'000'000LL)) return false;
            ms->push_back(static_cast<double>(monotonicNs() - t) / 1e6);
        }
        return true;
    }

    // Ends the process and waits until its windows are gone, so the next
    // run starts on an empty screen.
    void end(pid_t pid, const std::vector<Window>& windows) {
        kill(pid, term_ ? SIGTERM : SIGKILL);
        waitpid(pid, nullptr, 0);
        std::vector<Window> alive = windows;
        const long long deadline = monotonicNs() + 10'000'000'000LL;
        while (!alive.empty() && monotonicNs() < deadline) {
            XEvent ev;
            if (!XPending(dpy_)) {
                pollfd fd{ConnectionNumber(dpy_), POLLIN, 0};
                poll(&fd, 1, 1000);
                if (!XPending(dpy_)) continue;
            }
            XNextEvent(dpy_, &ev);
            if (ev.type == DestroyNotify)
                alive.erase(std::remove(alive.begin(), alive.end(), ev.xdestroywindow.window), alive.end());
        }
    }

    void drain() {
        XSync(dpy_, False);
        while (XPending(dpy_)) {
            XEvent ev;
            XNextEvent(dpy_, &ev);
        }
    }

    Display* dpy_;
    std::string display_;
    double timeoutS_;
    bool term_;
    std::string logPath_;
    int keys_ = 0;
    int damageEvent_ = 0;
};

// --- Statistics ----------------------------------------------------------------------

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(at));
    const std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}
double median(const std::vector<double>& v) { return quantile(v, 0.5); }

// 95% interval of the ratio of medians, by resampling each kind's runs.
std::pair<double, double> ratioInterval(const std::vector<double>& a, const std::vector<double>& b) {
    std::mt19937_64 rng(12345);
    std::uniform_int_distribution<std::size_t> pickA(0, a.size() - 1), pickB(0, b.size() - 1);
    std::vector<double> ratios;
    std::vector<double> ra(a.size()), rb(b.size());
    for (int i = 0; i < 2000; ++i) {
        for (double& x : ra) x = a[pickA(rng)];
        for (double& x : rb) x = b[pickB(rng)];
        ratios.push_back(median(ra) / median(rb));
    }
    return {quantile(ratios, 0.025), quantile(ratios, 0.975)};
}

void printKind(const char* what, const char* unit, const std::vector<double>& v) {
    std::printf("  %-10s %-9s median %8.2f  IQR %8.2f - %-8.2f  min-max %8.2f - %-8.2f\n", what, unit, median(v),
                quantile(v, 0.25), quantile(v, 0.75), *std::min_element(v.begin(), v.end()),
                *std::max_element(v.begin(), v.end()));
}

void usage() {
    std::fprintf(stderr,
                 "usage: startup_bench [--runs N] [--display :N] [--timeout S] [--term] [--verbose] PROGRAM REFERENCE\n"
                 "       startup_bench --once [--display :N] [--timeout S] [--term] [--snapshot F] [--smaps F] -- COMMAND...\n"
                 "       startup_bench --keys N [--runs N] [--display :N] [--timeout S] PROGRAM REFERENCE\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 0;  // default 31, with --keys 3
    int keys = 0;
    double timeoutS = 30;
    bool once = false, term = false, verbose = false;
    std::string display, snapshot, smaps;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage();
            return argv[++i];
        };
        if (a == "--runs") runs = std::max(1, std::atoi(value().c_str()));
        else if (a == "--display") display = value();
        else if (a == "--timeout") timeoutS = std::atof(value().c_str());
        else if (a == "--once") once = true;
        else if (a == "--keys") keys = std::max(1, std::atoi(value().c_str()));
        else if (a == "--term") term = true;
        else if (a == "--verbose") verbose = true;
        else if (a == "--snapshot") snapshot = value();
        else if (a == "--smaps") smaps = value();
        else if (a == "--") {
            rest.assign(argv + i + 1, argv + argc);
            break;
        } else if (!a.empty() && a[0] == '-') usage();
        else rest.push_back(a);
    }
    if (once ? rest.empty() : rest.size() != 2) usage();
    if (runs == 0) runs = keys > 0 ? 3 : 31;
    signal(SIGPIPE, SIG_IGN);

    Xvfb xvfb;
    if (display.empty()) {
        if (!startXvfb(&xvfb)) {
            std::fprintf(stderr, "startup_bench: cannot start Xvfb\n");
            return 1;
        }
        display = xvfb.display;
    }
    Display* dpy = XOpenDisplay(display.c_str());
    if (!dpy) {
        std::fprintf(stderr, "startup_bench: cannot open display %s\n", display.c_str());
        return 1;
    }
    XSetErrorHandler(onXError);
    char logPath[] = "/tmp/startup_bench.XXXXXX";
    const int logFd = mkstemp(logPath);
    if (logFd >= 0) close(logFd);
    int status = 0;
    {
        Runner runner(dpy, display, timeoutS, term, logPath, keys);
        if (keys > 0 && !once) {
            // Key presses: the runs of each in turns, every press a sample.
            const std::vector<std::string> kinds[2] = {{rest[0]}, {rest[1]}};
            std::vector<double> ms[2];
            Sample s;
            for (int i = 0; i < runs && status == 0; ++i)
                for (int k = 0; k < 2 && status == 0; ++k) {
                    const int kind = i % 2 == 0 ? k : 1 - k;
                    if (!runner.run(kinds[kind], &s)) status = 1;
                    ms[kind].insert(ms[kind].end(), s.keyMs.begin(), s.keyMs.end());
                }
            if (status == 0) {
                std::printf("display %s, %d runs of each, %d presses a run\n", display.c_str(), runs, keys);
                std::printf("program %s:\n", rest[0].c_str());
                printKind("key", "ms", ms[0]);
                std::printf("reference %s:\n", rest[1].c_str());
                printKind("key", "ms", ms[1]);
                const double p = median(ms[0]), r = median(ms[1]);
                const auto [lo, hi] = ratioInterval(ms[0], ms[1]);
                std::printf("FIGURE key_repaint_ms program=%.3f reference=%.3f ratio=%.3f ratio95=%.3f-%.3f target=1.15\n",
                            p, r, p / r, lo, hi);
            }
        } else if (once) {
            Sample s;
            if (runner.run(rest, &s, snapshot, smaps))
                std::printf("first_frame wall_ms=%.2f cpu_ms=%.2f vmhwm_kb=%ld threads=%d first_damage_ms=%.2f "
                            "flat_frames=%d exited_threads_cpu_ms=%.2f\n",
                            s.wallMs, s.cpuMs, s.hwmKb, s.threads, s.firstDamageMs, s.flatFrames, s.exitedThreadsMs);
            else
                status = 1;
        } else {
            const std::vector<std::string> kinds[2] = {{rest[0]}, {rest[1]}};
            const char* names[2] = {"program", "reference"};
            std::vector<double> wall[2], cpu[2], mem[2];
            Sample s;
            // One unmeasured run of each: warm file caches and font caches.
            for (int k = 0; k < 2 && status == 0; ++k)
                if (!runner.run(kinds[k], &s)) status = 1;
            std::printf("display %s, %d runs of each, program %s, reference %s\n", display.c_str(), runs,
                        rest[0].c_str(), rest[1].c_str());
            if (verbose)
                std::printf("run  kind       wall ms   cpu ms   VmHWM KB  threads  flat frames  exited threads ms\n");
            double exitedMax = 0;
            for (int i = 0; i < runs && status == 0; ++i) {
                // ABBA: program first in runs 0, 3, 4, 7, 8, ...
                const bool programFirst = ((i + 1) / 2) % 2 == 0;
                for (int j = 0; j < 2 && status == 0; ++j) {
                    const int k = (j == 0) == programFirst ? 0 : 1;
                    if (!runner.run(kinds[k], &s)) {
                        std::fprintf(stderr, "startup_bench: run %d of the %s failed\n", i + 1, names[k]);
                        status = 1;
                        break;
                    }
                    wall[k].push_back(s.wallMs);
                    cpu[k].push_back(s.cpuMs);
                    mem[k].push_back(static_cast<double>(s.hwmKb));
                    exitedMax = std::max(exitedMax, s.exitedThreadsMs);
                    if (verbose)
                        std::printf("%3d  %-9s  %7.2f  %7.2f  %9ld  %7d  %11d  %17.2f\n", i + 1, names[k], s.wallMs,
                                    s.cpuMs, s.hwmKb, s.threads, s.flatFrames, s.exitedThreadsMs);
                }
            }
            if (status == 0) {
                for (int k = 0; k < 2; ++k) {
                    std::printf("%s:\n", names[k]);
                    printKind("CPU", "ms", cpu[k]);
                    printKind("wall", "ms", wall[k]);
                    std::vector<double> mb;
                    for (double kb : mem[k]) mb.push_back(kb / 1024.0);
                    printKind("VmHWM", "MiB", mb);
                }
                auto figure = [&](const char* name, const std::vector<double>* v, const char* target) {
                    const double p = median(v[0]), r = median(v[1]);
                    const auto [lo, hi] = ratioInterval(v[0], v[1]);
                    std::printf("FIGURE %s program=%.2f reference=%.2f ratio=%.3f ratio95=%.3f-%.3f target=%s\n", name,
                                p, r, p / r, lo, hi, target);
                };
                // Each run's program over the reference run beside it: the
                // two share the machine's state of the moment.
                auto paired = [&](const char* what, const std::vector<double>* v) {
                    std::vector<double> r;
                    for (std::size_t i = 0; i < v[0].size(); ++i) r.push_back(v[0][i] / v[1][i]);
                    std::printf("  paired %-6s program/reference per run: median %.3f  IQR %.3f - %.3f\n", what,
                                median(r), quantile(r, 0.25), quantile(r, 0.75));
                };
                std::printf("  CPU of threads that ended before the frame (not in the CPU figures): at most %.2f ms\n",
                            exitedMax);
                paired("CPU", cpu);
                paired("wall", wall);
                paired("VmHWM", mem);
                figure("startup_cpu_ms", cpu, "-");
                figure("startup_wall_ms", wall, "-");
                figure("peak_memory_kb", mem, "1.03");
            }
        }
    }
    XCloseDisplay(dpy);
    unlink(logPath);
    if (xvfb.pid > 0) {
        kill(xvfb.pid, SIGTERM);
        waitpid(xvfb.pid, nullptr, 0);
    }
    return status;
}
