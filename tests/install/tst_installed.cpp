// The program as `cmake --install` lays it out, in a temporary root (DESTDIR):
// the link on the path leads to the program's folder, where the program finds
// its reference file, its help topics and its parts, and the desktop's menu
// shows it with its icon.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "TestSupport.h"
#include "help/frmHelp.h"
#include "platform/Program.h"
#include "refdata/ReferenceDatabase.h"
#include "shell/StartUp.h"

class TstInstalled : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;
    QString m_folder;  // the installed program's folder

    QString installed(const QString& path) const { return QDir(m_root.path()).filePath(path); }

private slots:
    void initTestCase() {
        TestSupport::init();
        QVERIFY(m_root.isValid());
        QProcess install;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), m_root.path());
        install.setProcessEnvironment(env);
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(TESSIVAL_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(TESSIVAL_BUILD_DIR), QStringLiteral("--prefix"),
                       QStringLiteral("/usr")});
        QVERIFY(install.waitForFinished(600000));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, install.readAll().constData());
        // The folder the program finds from its running path: the link resolved.
        const QFileInfo program(installed(QStringLiteral("usr/bin/tessival")));
        QVERIFY2(program.isSymLink(), "bin/tessival is no link");
        const QFileInfo target(program.canonicalFilePath());
        QVERIFY2(target.isExecutable(), qPrintable(target.filePath()));
        m_folder = target.absolutePath();
        QVERIFY2(m_folder.startsWith(QDir(m_root.path()).canonicalPath() + QLatin1String("/usr/")), qPrintable(m_folder));
    }
    void cleanup() {
        Program::setFolder(QString());
        TestSupport::unloadAll();
        TestSupport::messages().clear();
    }

    // What the program reads from its folder is installed there; the
    // desktop entry and the icon where the desktop's menu looks.
    void installedWhereItIsLookedFor_data() {
        QTest::addColumn<QString>("path");  // in the program's folder, or from the root
        QTest::addColumn<bool>("inFolder");
        QTest::newRow("reference file") << ReferenceDatabase::FileName << true;
        QTest::newRow("chart part") << "libtessival_charts.so" << true;
        QTest::newRow("print part") << "libtessival_print.so" << true;
        for (const frmHelp::Topic& t : frmHelp::topics())
            if (!t.file.isEmpty()) QTest::newRow(qPrintable(QStringLiteral("topic ") + t.file)) << t.file << true;
        QTest::newRow("desktop entry") << "usr/share/applications/tessival.desktop" << false;
        for (int size : {32, 48, 64, 128})
            QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
                << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/tessival.png").arg(size) << false;
    }
    void installedWhereItIsLookedFor() {
        QFETCH(QString, path);
        QFETCH(bool, inFolder);
        const QString file = inFolder ? QDir(m_folder).filePath(path) : installed(path);
        QVERIFY2(QFileInfo(file).isFile() && QFileInfo(file).size() > 0, qPrintable(file));
        if (path.endsWith(QLatin1String(".png"))) {
            const QImage icon(file);
            const int size = path.section(QLatin1Char('/'), 4, 4).section(QLatin1Char('x'), 0, 0).toInt();
            QCOMPARE(icon.size(), QSize(size, size));
        }
    }

    // The menu entry starts the installed program by its name, with its icon.
    void desktopEntryStartsTheProgram() {
        QSettings entry(installed(QStringLiteral("usr/share/applications/tessival.desktop")), QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        QCOMPARE(entry.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
        QCOMPARE(entry.value(QStringLiteral("Name")).toString(), QStringLiteral("Tessival"));
        QCOMPARE(entry.value(QStringLiteral("Exec")).toString(), QStringLiteral("tessival"));
        QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), QStringLiteral("tessival"));
    }

    // The installed executable loads (every library it needs is found from
    // there) and starts: without a display it says so and ends.
    void installedProgramStarts() {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QLatin1String(v));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(m_root.path());
        p.start(installed(QStringLiteral("usr/bin/tessival")), {});
        QVERIFY(p.waitForFinished(120000));
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QCOMPARE(p.exitCode(), 2);
        QVERIFY2(err.startsWith(QLatin1String("Tessival needs a graphical display")), qPrintable(err));
    }

    // From its installed folder the program opens its reference file, and the
    // manual shows a topic as it does from the build.
    void readsItsInstalledFolder() {
        const QString topic = QStringLiteral("MolarVolume.txt");
        auto* h = Forms::showAs<frmHelp>(QStringLiteral("frmHelp"));
        QVERIFY(h);
        h->LoadHelpTopic(topic);
        const QString fromBuild = h->RTB1->toPlainText();
        QVERIFY(!fromBuild.isEmpty());
        TestSupport::unloadAll();

        Program::setFolder(m_folder);
        QVERIFY(OpenDatabaseFile());
        QVERIFY(ReferenceDatabase::isOpen());
        h = Forms::showAs<frmHelp>(QStringLiteral("frmHelp"));
        QVERIFY(h);
        h->LoadHelpTopic(topic);
        QCOMPARE(h->RTB1->toPlainText(), fromBuild);
        QVERIFY2(TestSupport::messages().shown.isEmpty(), qPrintable(TestSupport::messages().lastText()));
    }
};

QTEST_MAIN(TstInstalled)
#include "tst_installed.moc"
