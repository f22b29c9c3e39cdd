// The programs' end-signal set-up (EndSignals.h), in a probe program that has it: a process it
// starts through QProcess has none of the signals blocked and ends by them; the cleanup runs in the
// event loop; the process ends within the bound by the signal even when its user-interface thread
// never comes back to the event loop, and at once on a second signal.

#include "tests/support/Processes.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <csignal>

class TstEndSignals : public QObject {
    Q_OBJECT

    // Starts the probe in `mode` and waits for its "ready" line; the lines before it are
    // returned in `said`.
    static bool startProbe(QProcess &probe, const QString &mode, QByteArrayList &said) {
        probe.start(QStringLiteral(END_SIGNALS_PROBE), {mode});
        if (!probe.waitForStarted())
            return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            if (!probe.canReadLine() && !probe.waitForReadyRead(500))
                continue;
            while (probe.canReadLine()) {
                const QByteArray line = probe.readLine().trimmed();
                if (line == "ready")
                    return true;
                said << line;
            }
        }
        return false;
    }

private slots:
    // However the child is made: fork (startDetached), clone without fork handlers
    // (QProcess::start on this Qt), posix_spawn.
    void childrenKeepTheSignals() {
        QProcess probe;
        QByteArrayList said;
        QVERIFY(startProbe(probe, QStringLiteral("children"), said));
        auto cleanup = qScopeGuard([&] {
            probe.kill();
            probe.waitForFinished();
        });
        QCOMPARE(said.size(), 3);
        for (const QByteArray &line : said) {
            const QByteArrayList words = line.split(' ');
            QCOMPARE(words.size(), 3);
            const qint64 child = words[2].toLongLong();
            auto endChild = qScopeGuard([child] { ::kill(pid_t(child), SIGKILL); });
            QVERIFY2(ztest::blockedEndSignals(child).isEmpty(),
                     qPrintable(words[1] + ": " + ztest::blockedEndSignals(child).join(' ')));
            ::kill(pid_t(child), SIGTERM);
            QVERIFY2(ztest::processEnds(child, 5000), words[1].constData());
            endChild.dismiss();
        }
        QCOMPARE(probe.state(), QProcess::Running); // the probe was not asked to end
    }

    void endsBySignal_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QList<int>>("sent");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("atLeastMs");
        QTest::addColumn<int>("atMostMs");
        QTest::newRow("event loop, SIGHUP: cleanup, then the end")
            << "idle" << QList<int>{SIGHUP} << QByteArray("cleanup 1\n") << 0 << 3000;
        QTest::newRow("user-interface thread blocked, SIGTERM: the end after the bound")
            << "blocked" << QList<int>{SIGTERM} << QByteArray() << 9000 << 15000;
        QTest::newRow("user-interface thread blocked, a second signal: the end at once")
            << "blocked" << QList<int>{SIGTERM, SIGINT} << QByteArray() << 0 << 3000;
        QTest::newRow("user-interface thread blocked, stopped and continued: still the bound")
            << "blocked" << QList<int>{SIGTERM, SIGSTOP, SIGCONT} << QByteArray() << 9000 << 15000;
    }
    void endsBySignal() {
        QFETCH(QString, mode);
        QFETCH(QList<int>, sent);
        QFETCH(QByteArray, output);
        QFETCH(int, atLeastMs);
        QFETCH(int, atMostMs);
        QProcess probe;
        QByteArrayList said;
        QVERIFY(startProbe(probe, mode, said));
        auto cleanup = qScopeGuard([&] {
            if (probe.state() != QProcess::NotRunning) {
                probe.kill();
                probe.waitForFinished();
            }
        });
        if (mode == "blocked")
            QTest::qWait(200); // into its read

        QElapsedTimer clock;
        clock.start();
        for (const int signalNumber : sent) {
            ::kill(pid_t(probe.processId()), signalNumber);
            QTest::qWait(300);
        }
        QVERIFY2(probe.state() == QProcess::NotRunning || probe.waitForFinished(20000),
                 "the probe did not end");
        QVERIFY2(clock.elapsed() >= atLeastMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(clock.elapsed() <= atMostMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
        QCOMPARE(probe.exitCode(), sent.first());
        QCOMPARE(probe.readAll(), output);
    }
};

QTEST_GUILESS_MAIN(TstEndSignals)
#include "tst_end_signals.moc"
