// Started by startup_bench: builds the program's window (as the program's
// main block does), a bare Qt window of the same outer size, or that bare
// window with one tab, whose title is the only text (so its first frame
// starts the font machinery that any text needs); shows it and stops once
// its first frame is painted. Prints the time from
// the exec (a CLOCK_MONOTONIC timestamp in nanoseconds passed in argv) to
// that frame, the peak resident memory (VmHWM) at that point, and the times
// from the exec at which each step of the start-up ended (main entered, the
// application object, the application set-up, the window built, show()).
//
//   startup_probe zelvo|bare|bare-text <exec-time-ns>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "ui/UntMain.h"
#include "ui/appsetup.h"
#include "ui/prompts.h"

namespace {

long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

long peakResidentKb() {
    // /proc files report no size: read to the end rather than test atEnd().
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Stops the event loop after the first paint cycle that painted the window:
// the window gets its paint event first, its children in the same cycle, so
// a zero-time timer started then fires once the whole frame is done.
class FirstFrame : public QObject {
public:
    // `phases` is read when the frame is done.
    FirstFrame(QWidget* window, long long execNs, const std::string& phases)
        : window_(window), execNs_(execNs), phases_(phases) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] {
                const long long ns = monotonicNs() - execNs_;
                std::printf("first_frame_ns=%lld vmhwm_kb=%ld\nphases_ms %s\n", ns, peakResidentKb(), phases_.c_str());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QWidget* window_;
    long long execNs_;
    const std::string& phases_;
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    const std::string kind = argc == 3 ? argv[1] : "";
    if (kind != "zelvo" && kind != "bare" && kind != "bare-text") {
        std::fprintf(stderr, "usage: %s zelvo|bare|bare-text <exec-time-ns>\n", argv[0]);
        return 2;
    }
    const bool zelvo = kind == "zelvo";
    const long long execNs = std::atoll(argv[2]);
    std::string phases;
    auto phase = [&](const char* name) {
        char text[64];
        std::snprintf(text, sizeof text, "%s%s=%.2f", phases.empty() ? "" : " ", name,
                      static_cast<double>(monotonicNs() - execNs) / 1e6);
        phases += text;
    };
    phase("main");

    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    phase("app");
    std::unique_ptr<QtPrompts> prompts;
    std::unique_ptr<QMainWindow> window;
    if (zelvo) {
        // As the program's main block.
        setupApplication(app);
        phase("setup");
        prompts = std::make_unique<QtPrompts>();
        window = std::make_unique<TfrmZelvo>(*prompts);
    } else {
        phase("setup");
        window = std::make_unique<QMainWindow>();
        auto* tabs = new QTabWidget;
        if (kind == "bare-text") tabs->addTab(new QWidget, QStringLiteral("Zelvo"));
        window->setCentralWidget(tabs);
        window->resize(542, 674);
    }
    phase("window");
    FirstFrame watch(window.get(), execNs, phases);
    window->show();
    phase("shown");
    const int rc = QApplication::exec();
    window.reset();
    return rc;
}
