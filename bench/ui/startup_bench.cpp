// Start-up to the first painted frame and peak memory of the program's
// window beside a bare Qt window (a QMainWindow of 542 x 674 with an empty
// QTabWidget), each a fresh process of startup_probe, in turns, RUNS times.
// The bare window with one tab title ("bare-text") is measured too: it shows
// what drawing any text at all adds to the bare window. Prints every run,
// the medians and the ratios.
//
//   startup_bench [runs] [path of startup_probe]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Times from the exec in ms; phase[] ends: main entered, application
// object, application set-up, window built, show() returned.
struct Sample {
    double ms = 0;
    long kb = 0;
    double phase[5] = {};
};
constexpr const char* kPhaseNames[] = {"exec to main", "QApplication", "set-up", "window built", "show()"};

// One process of the probe; false when it did not report.
bool runProbe(const std::string& probe, const char* kind, Sample* out) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%lld", monotonicNs());
        execl(probe.c_str(), probe.c_str(), kind, stamp, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string text;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long ns = 0;
    long kb = 0;
    const auto at = text.find("first_frame_ns=");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos ||
        std::sscanf(text.c_str() + at, "first_frame_ns=%lld vmhwm_kb=%ld", &ns, &kb) != 2 || kb <= 0) {
        std::fprintf(stderr, "%s %s said:\n%s\n", probe.c_str(), kind, text.c_str());
        return false;
    }
    out->ms = static_cast<double>(ns) / 1e6;
    out->kb = kb;
    const auto ph = text.find("phases_ms ");
    if (ph == std::string::npos ||
        std::sscanf(text.c_str() + ph, "phases_ms main=%lf app=%lf setup=%lf window=%lf shown=%lf", &out->phase[0],
                    &out->phase[1], &out->phase[2], &out->phase[3], &out->phase[4]) != 5)
        return false;
    return true;
}

template <typename T>
T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::string probe = argc > 2 ? argv[2] : "";
    if (probe.empty()) {
        probe = argv[0];
        const auto slash = probe.rfind('/');
        probe = (slash == std::string::npos ? std::string(".") : probe.substr(0, slash)) + "/startup_probe";
    }
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // One of each first, unmeasured, so all start with warm file caches.
    const char* const kinds[] = {"bare", "zelvo", "bare-text"};
    Sample warm;
    for (const char* kind : kinds)
        if (!runProbe(probe, kind, &warm)) {
            std::fprintf(stderr, "startup_bench: %s %s did not report a first frame\n", probe.c_str(), kind);
            return 1;
        }
    std::vector<double> ms[3];
    std::vector<long> kb[3];
    std::vector<double> phases[3][5];
    std::printf("run  bare ms  bare KB  zelvo ms  zelvo KB  bare-text ms  bare-text KB\n");
    for (int i = 0; i < runs; ++i) {
        Sample s[3];
        // Rotate the order, so none always follows another.
        for (int k = 0; k < 3; ++k) {
            const int which = (i + k) % 3;
            if (!runProbe(probe, kinds[which], &s[which])) {
                std::fprintf(stderr, "startup_bench: run %d of %s failed\n", i + 1, kinds[which]);
                return 1;
            }
        }
        std::printf("%3d  %7.2f  %7ld  %8.2f  %8ld  %12.2f  %12ld\n", i + 1, s[0].ms, s[0].kb, s[1].ms, s[1].kb,
                    s[2].ms, s[2].kb);
        for (int k = 0; k < 3; ++k) {
            ms[k].push_back(s[k].ms);
            kb[k].push_back(s[k].kb);
            for (int p = 0; p < 5; ++p) phases[k][p].push_back(s[k].phase[p]);
        }
    }
    const double bms = median(ms[0]), zms = median(ms[1]), tms = median(ms[2]);
    const double bkb = static_cast<double>(median(kb[0])), zkb = static_cast<double>(median(kb[1])),
                 tkb = static_cast<double>(median(kb[2]));
    // Where the time goes: the median length of each step.
    std::printf("\nmedian ms per step      bare   zelvo  bare-text\n");
    for (int p = 0; p <= 5; ++p) {
        std::printf("%-20s", p < 5 ? kPhaseNames[p] : "first frame");
        for (int k : {0, 1, 2}) {
            std::vector<double> steps;
            for (std::size_t r = 0; r < ms[k].size(); ++r) {
                const double end = p < 5 ? phases[k][p][r] : ms[k][r];
                steps.push_back(end - (p > 0 ? phases[k][p - 1][r] : 0.0));
            }
            std::printf("  %6.2f", median(steps));
        }
        std::printf("\n");
    }
    std::printf("\n");
    std::printf("FIGURE startup_to_first_frame_ms bare=%.2f zelvo=%.2f ratio=%.3f target=1.25 (bare-text=%.2f)\n", bms,
                zms, zms / bms, tms);
    std::printf("FIGURE peak_memory_vmhwm_kb bare=%.0f zelvo=%.0f ratio=%.3f target=1.25 (bare-text=%.0f)\n", bkb, zkb,
                zkb / bkb, tkb);
    return 0;
}
