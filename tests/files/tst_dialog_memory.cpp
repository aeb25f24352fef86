// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real open and save dialogs, opened and closed many times over the
// window: once warmed up, the heap stays flat. Each round is a new dialog.
// The heap as the allocator counts it grows by up to 20 kB a round over the
// first rounds (10 to 80) and then stops. That is the allocator's per-thread
// cache of freed blocks filling up (it counts as in use; with it off,
// GLIBC_TUNABLES=glibc.malloc.tcache_count=0, nothing grows after the first
// round), not objects: heaptrack finds no more live heap after 400 rounds
// than after 3.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's own count (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "ui/mainwindow.h"
#include "ui/prompts.h"
#include "windowfixture.h"

namespace {

constexpr int kWarmUpRounds = 100;
constexpr int kMeasuredRounds = 100;
// Measured here (offscreen): 0.5 to 2.2 kB over the last 100 rounds. One
// dialog kept and shown again instead grows by 86 kB over them: each time
// it is shown its header draws icons anew, and Qt's pixmap cache keeps them.
constexpr long long kMaxGrowthBytes = 32 * 1024;

// Bytes the program holds on the heap now.
long long heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#endif
}

// The middle of a few samples: a single sample moves by a few kB as the
// allocator keeps and returns blocks.
long long median(std::vector<long long> samples) {
    std::nth_element(samples.begin(), samples.begin() + std::ptrdiff_t(samples.size() / 2), samples.end());
    return samples[samples.size() / 2];
}

// Qt's offscreen platform says so for every dialog shown; nothing else is
// let through unseen.
QtMessageHandler qtHandler = nullptr;
void dropSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    qtHandler(type, context, text);
}

}  // namespace

class TestDialogMemory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        qtHandler = qInstallMessageHandler(dropSizeHintNotes);
    }
    void cleanupTestCase() { qInstallMessageHandler(qtHandler); }
    void roundsKeepTheHeapFlat_data();
    void roundsKeepTheHeapFlat();
};

void TestDialogMemory::roundsKeepTheHeapFlat_data() {
    QTest::addColumn<QString>("dialog");  // "open" or "save"
    QTest::addColumn<bool>("typed");      // a name typed and Enter, else Cancel
    QTest::newRow("save, cancelled") << "save" << false;
    QTest::newRow("save, name typed over a file") << "save" << true;
    QTest::newRow("open, name typed") << "open" << true;
}

// Rounds of the real dialog over the window, each answered as a user
// would: Cancel, or a name typed and Enter (the save dialog then asks about
// the existing file: "Yes"). After the warm-up, the heap grows by less than
// a few bytes a round.
void TestDialogMemory::roundsKeepTheHeapFlat() {
    QFETCH(QString, dialog);
    QFETCH(bool, typed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char* name : {"game.ZEL", "other.ZEL", "notes.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("2X2 1\r\n4 LT\r\n");
    }
    const QString game = dir.filePath(QStringLiteral("game.ZEL"));

    zelvo::ui::QtPrompts prompts;
    zelvo::ui::MainWindow window(prompts);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTimer user;
    user.setInterval(2);
    connect(&user, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
            return;
        }
        auto* fileDialog = qobject_cast<QFileDialog*>(modal);
        if (!fileDialog) return;
        fileDialog->setDirectory(dir.path());
        if (!typed) {
            fileDialog->reject();
            return;
        }
        auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        edit->setText(dialog == QLatin1String("save") ? QStringLiteral("game") : QStringLiteral("game.ZEL"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    user.start();

    std::vector<long long> samples;
    for (int round = 0; round < kWarmUpRounds + kMeasuredRounds; ++round) {
        const auto chosen =
            dialog == QLatin1String("save") ? prompts.saveFileName(&window) : prompts.openFileName(&window);
        QCOMPARE(chosen, typed ? std::optional<QString>(game) : std::nullopt);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        samples.push_back(heapInUse());
    }
    constexpr std::ptrdiff_t kAround = 9;
    const auto at = [&](std::ptrdiff_t round) {
        const auto first = samples.begin() + round;
        return median(std::vector<long long>(first, first + kAround));
    };
    const long long grown = at(std::ptrdiff_t(samples.size()) - kAround) - at(kWarmUpRounds - kAround);
    qInfo("heap after %d rounds: %lld kB; over the last %d rounds: %+lld bytes", kWarmUpRounds + kMeasuredRounds,
          samples.back() / 1024, kMeasuredRounds, grown);
    QVERIFY2(grown < kMaxGrowthBytes,
             qPrintable(QStringLiteral("the heap grew by %1 bytes over %2 rounds").arg(grown).arg(kMeasuredRounds)));
}

ZELVO_WINDOW_TEST_MAIN(TestDialogMemory)
#include "tst_dialog_memory.moc"
