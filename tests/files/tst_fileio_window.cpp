// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A FIFO given to "Open Zelvo Data" and "Open Zelvo Style": the window must
// answer at once with the open error and keep the game. An open that blocks
// would hang for good, so a watchdog alarm kills the test after 10 s.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "scriptedprompts.h"
#include "session/session.h"
#include "windowfixture.h"

class TestFileIoWindow : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        openWindow();
    }
    void cleanup() {
        closeWindow();
        dir_.reset();
    }

    void openFifo_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("Open Zelvo Data") << "mnuOpenZelvodata";
        QTest::newRow("Open Zelvo Style") << "mnuOpenZelvoStyle";
    }

    void openFifo() {
        QFETCH(QString, action);
        const QString fifo = dir_->filePath(QStringLiteral("f.ZEL"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0666) == 0);

        clickCell(2, 3);
        click("lbshleft");
        clickCell(4, 6);
        const zelvo::Net net = w->session().net();
        const zelvo::FaceColorTable colors = w->session().faceColors();

        prompts->openAnswers << fifo;
        QElapsedTimer timer;
        timer.start();
        ::alarm(10);
        trigger(action.toLatin1().constData());
        ::alarm(0);
        const qint64 ms = timer.elapsed();

        QVERIFY2(ms < 2000, qPrintable(QStringLiteral("the open took %1 ms").arg(ms)));
        QCOMPARE(prompts->errors, QStringList{QStringLiteral("Cannot open file \"%1\". Not a regular file.").arg(fifo)});
        QVERIFY(prompts->messages.isEmpty());
        QVERIFY(w->session().net() == net);
        QVERIFY(w->session().faceColors() == colors);
        QCOMPARE(w->session().log().lastEntryRow(), 1);
        QCOMPARE(w->session().current(), (zelvo::GridCell{4, 6}));
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

ZELVO_WINDOW_TEST_MAIN(TestFileIoWindow)
#include "tst_fileio_window.moc"
