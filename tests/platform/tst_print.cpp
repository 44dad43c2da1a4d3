// Print without a printer: the window is saved as a PDF file named in full,
// in the student's documents folder (or home), and a file already there is
// replaced only when the student says so.
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>

#include "TestSupport.h"

using TestSupport::messages;
using Answers = QList<Msg::Answer>;

namespace {
// A print service that reports no printer and fails any window print, so each test drives the
// program's save-as-PDF path instead of a real printer.
class NoPrinter : public Print::Service {
public:
    bool hasPrinter() override { return false; }
    bool printWindow(QWidget*) override { return false; }
};

// These bytes are seeded into files that must survive, and compared byte for byte afterwards to
// prove a file was neither replaced nor written through a link.
const QByteArray Precious = "PRECIOUS homework notes\n";
const QString Saved = QStringLiteral("There is no printer. The window will be saved as the PDF file \"%1\".");
const QString Replace = QStringLiteral("The file \"%1\" is there already. Do you want to replace it?");
// %1 is the native path of the target file and %2 the system's reason; rows fill %2 early and keep
// %1 for the path known only at run time.
const QString Failed = QStringLiteral("The window could not be saved as \"%1\": %2.");

// A file that cannot be opened reads as empty, so a missing file and a dangling link both compare
// equal to an empty QByteArray.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Opening WriteOnly truncates; the call counts as a success only when every byte was written, so a
// short write is a failure.
bool write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
}  // namespace

class TstPrint : public QObject {
    Q_OBJECT

    // General, Density, 2.5 and 4, Enter, Print.
    void printDensity() {
        // Fills in the density window with 2.5 and 4, presses Enter to calculate, and clicks
        // Print; the result field must be filled first so the PDF shows a computed window.
        Form* f = TestSupport::open(QStringLiteral("frmDensity"));
        QVERIFY(f);
        TestSupport::type(TestSupport::child<QLineEdit>(f, "Text1"), QStringLiteral("2.5"));
        TestSupport::type(TestSupport::child<QLineEdit>(f, "txtDensity1"), QStringLiteral("4"));
        TestSupport::press(TestSupport::child<QLineEdit>(f, "txtDensity1"), Qt::Key_Return);
        // Confirms that Enter produced a result before printing, so the saved picture is of a
        // filled-in window.
        QVERIFY(!TestSupport::child<QLineEdit>(f, "Text2")->text().isEmpty());
        // Dialogs raised while typing are cleared, so shown[0] is always the Saved notice and
        // later indexes are the print dialogs in order.
        messages().clear();
        // The click runs the whole print path; messages().answers are handed to the dialogs one
        // per box, in order.
        TestSupport::child<QPushButton>(f, "cmdPrint")->click();
    }

private slots:
    void initTestCase() {
        TestSupport::initWindows();
        // With XDG_CONFIG_HOME unset, the desktop settings are read from $HOME/.config, which is
        // where the "papers" row writes its user-dirs.dirs.
        qunsetenv("XDG_CONFIG_HOME");
    }
    // Each row starts from a fresh state: forms, messages and the print service are reset.
    void cleanup() { TestSupport::reset(); }

    void withoutAPrinter_data() {
        // "docs" makes Documents, "" leaves only home, "papers" redirects documents via the
        // desktop settings, "gone" never creates home, and suffixes existing/folder/link/dangling
        // put something at the target path.
        QTest::addColumn<QString>("setup");       // what the home folder holds
        QTest::addColumn<Answers>("answers");     // the student's answers, in order
        QTest::addColumn<QString>("file");        // the file named, under home
        QTest::addColumn<QStringList>("texts");   // the messages shown (%2: the system's reason)
        QTest::addColumn<QByteArray>("after");    // what the file starts with then
        using A = Msg::Answer;
        const QString doc = QStringLiteral("Documents/Density Calculations.pdf");
        QTest::newRow("documents folder") << "docs" << Answers{A::Ok} << doc << QStringList{Saved} << QByteArray("%PDF");
        QTest::newRow("no documents folder: home") << "" << Answers{A::Ok} << "Density Calculations.pdf"
                                                   << QStringList{Saved} << QByteArray("%PDF");
        QTest::newRow("documents folder of the desktop settings")
            << "papers" << Answers{A::Ok} << "Papers/Density Calculations.pdf" << QStringList{Saved} << QByteArray("%PDF");
        QTest::newRow("student cancels") << "docs" << Answers{A::Cancel} << doc << QStringList{Saved} << QByteArray();
        // Ok to the notice, then No to Replace: the existing file must keep its Precious bytes.
        QTest::newRow("existing file kept") << "docs existing" << Answers{A::Ok, A::No} << doc
                                            << QStringList{Saved, Replace} << Precious;
        QTest::newRow("existing file replaced") << "docs existing" << Answers{A::Ok, A::Yes} << doc
                                                << QStringList{Saved, Replace} << QByteArray("%PDF");
        // arg("%1", reason) puts a literal "%1" back and fills %2, so the later arg(shown)
        // supplies the path; the text must then match exactly.
        QTest::newRow("a folder of that name") << "docs folder" << Answers{A::Ok} << doc
                                               << QStringList{Saved, Failed.arg("%1", "a folder of that name is there")}
                                               << QByteArray();
        // HOME names a folder that does not exist, so saving fails; %2 stays unfilled and is
        // matched against any system reason.
        QTest::newRow("no home folder") << "gone" << Answers{A::Ok} << "Density Calculations.pdf"
                                        << QStringList{Saved, Failed} << QByteArray();
        // A link is named with the file it stands for, and never written through.
        const QString linked = Failed.arg("%1", "it is a link to \"%3\"");
        QTest::newRow("a link to a file") << "docs link" << Answers{A::Ok, A::Yes} << doc << QStringList{Saved, linked}
                                          << Precious;
        QTest::newRow("a link to nothing") << "docs dangling" << Answers{A::Ok, A::Yes} << doc
                                           << QStringList{Saved, linked} << QByteArray();
    }

    void withoutAPrinter() {
        QFETCH(QString, setup);
        QFETCH(Answers, answers);
        QFETCH(QString, file);
        QFETCH(QStringList, texts);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        // Only the "gone" row points home at a path that is never created.
        const QString home = dir.filePath(setup == QLatin1String("gone") ? "gone" : "home");
        QDir h(home);
        if (setup != QLatin1String("gone")) QVERIFY(h.mkpath(QStringLiteral(".")));
        if (setup.startsWith(QLatin1String("docs"))) QVERIFY(h.mkdir(QStringLiteral("Documents")));
        // The settings line redirects the documents folder to $HOME/Papers, so the file lands in
        // Papers rather than Documents.
        if (setup == QLatin1String("papers"))
            QVERIFY(h.mkpath(QStringLiteral(".config")) && h.mkdir(QStringLiteral("Papers")) &&
                    write(h.filePath(QStringLiteral(".config/user-dirs.dirs")), "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n"));
        const QString path = h.absoluteFilePath(file);
        if (setup.endsWith(QLatin1String("existing"))) QVERIFY(write(path, Precious));
        // A folder at the very path the PDF would take forces the save to fail.
        if (setup.endsWith(QLatin1String("folder"))) QVERIFY(QDir().mkpath(path));
        // notes.txt, the file a link stands for.
        const QString notes = h.absoluteFilePath(QStringLiteral("notes.txt"));
        if (setup.endsWith(QLatin1String("link"))) QVERIFY(write(notes, Precious));
        // Both the link and the dangling rows make path a symlink to notes.txt; only "link"
        // creates notes.txt, so "dangling" points at nothing.
        if (setup.endsWith(QLatin1String("link")) || setup.endsWith(QLatin1String("dangling")))
            QVERIFY(QFile::link(notes, path));
        // HOME is set only after the setup paths are built, and it decides where the program
        // looks.
        qputenv("HOME", QFile::encodeName(home));
        // A file of the same name in the working folder is never the one meant.
        const QString old = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(write(dir.filePath(QStringLiteral("Density Calculations.pdf")), Precious));

        Print::setService(std::make_shared<NoPrinter>());
        messages().answers = answers;
        printDensity();
        // The working folder is restored before the checks, so a failing comparison does not leave
        // later rows in the temporary folder.
        QDir::setCurrent(old);

        const QString shown = QDir::toNativeSeparators(path);
        // An extra or missing dialog fails here, before any text is compared.
        QCOMPARE(messages().shown.size(), texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            const Msg::Box& box = messages().shown.at(i);
            texts[i].replace(QLatin1String("%3"), QDir::toNativeSeparators(notes));
            QCOMPARE(box.title, QStringLiteral("Tessival"));
            // With %2 left, the expected text gets REASON, is escaped and anchored, and REASON
            // becomes ".+": "could not be saved as \"/h/x.pdf\": .+" accepts any non-empty reason.
            if (texts.at(i).contains(QLatin1String("%2")))  // the reason is the system's own, but there
                QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(
                                                QRegularExpression::escape(texts.at(i).arg(shown, "REASON")).replace("REASON", ".+")))
                             .match(box.text).hasMatch(),
                         qPrintable(box.text));
            else
                QCOMPARE(box.text, texts.at(i).arg(shown));
            QCOMPARE(box.buttons, i == 0 ? Msg::Buttons::OkCancel : texts.at(i) == Replace ? Msg::Buttons::YesNo : Msg::Buttons::Ok);
            QCOMPARE(box.icon, i == 0 ? Msg::Icon::Information : texts.at(i) == Replace ? Msg::Icon::Question : Msg::Icon::Exclamation);
        }
        QCOMPARE(read(path).left(after.size()), after);
        // A PDF holds the window's picture, not an empty page.
        if (after == "%PDF") QVERIFY2(read(path).size() > 8000, qPrintable(QString::number(read(path).size())));
        // isFile follows links, so a folder or dangling link still at path passes, but a written
        // regular file does not.
        if (after.isEmpty()) QVERIFY(!QFileInfo(path).isFile());
        QCOMPARE(read(dir.filePath(QStringLiteral("Density Calculations.pdf"))), Precious);
        if (setup.endsWith(QLatin1String("link"))) QCOMPARE(read(notes), Precious);
        if (setup.endsWith(QLatin1String("dangling"))) QVERIFY(!QFileInfo::exists(notes));
    }

    // A home named in Latin-1 bytes ("\xe9l\xe8ve"), as an old account may be: the
    // file goes where HOME's bytes lead, and is named as a file manager shows
    // the folder, each byte that is no text a replacement mark.
    void aHomeNamedInLatin1_data() {
        QTest::addColumn<bool>("documents");  // whether the home holds Documents
        QTest::addColumn<bool>("existing");   // whether the file is there already
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QString>("file");    // under home
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QByteArray>("after");
        using A = Msg::Answer;
        const QString doc = QStringLiteral("Documents/Density Calculations.pdf");
        QTest::newRow("documents folder") << true << false << Answers{A::Ok} << doc << QStringList{Saved} << QByteArray("%PDF");
        QTest::newRow("no documents folder: home") << false << false << Answers{A::Ok} << "Density Calculations.pdf"
                                                   << QStringList{Saved} << QByteArray("%PDF");
        QTest::newRow("existing file kept") << true << true << Answers{A::Ok, A::No} << doc << QStringList{Saved, Replace}
                                            << Precious;
    }
    void aHomeNamedInLatin1() {
        QFETCH(bool, documents);
        QFETCH(bool, existing);
        QFETCH(Answers, answers);
        QFETCH(QString, file);
        QFETCH(QStringList, texts);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        // The home path is built as raw bytes, with the Latin-1 name appended after the temporary
        // folder's encoded path.
        const QByteArray home = QFile::encodeName(dir.path()) + "/\xe9l\xe8ve";
        QCOMPARE(::mkdir(home.constData(), 0700), 0);
        if (documents) QCOMPARE(::mkdir((home + "/Documents").constData(), 0700), 0);
        const QByteArray path = home + '/' + QFile::encodeName(file);
        // Reads with stdio on the raw byte path, so the name reaches the system unchanged; a file
        // that cannot be opened reads as empty.
        auto bytesOf = [&path] {
            QByteArray bytes;
            if (FILE* f = std::fopen(path.constData(), "rb")) {
                char block[4096];
                // Appends 4096-byte blocks until fread returns 0 at end of file or on an error.
                for (size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;) bytes.append(block, qsizetype(n));
                std::fclose(f);
            }
            return bytes;
        };
        if (existing) {
            FILE* f = std::fopen(path.constData(), "wb");
            QVERIFY(f && std::fwrite(Precious.constData(), 1, size_t(Precious.size()), f) == size_t(Precious.size()));
            std::fclose(f);
        }
        qputenv("HOME", home);
        Print::setService(std::make_shared<NoPrinter>());
        messages().answers = answers;
        printDensity();
        const QString shown = QDir::toNativeSeparators(dir.path() + QStringLiteral("/\uFFFDl\uFFFDve/") + file);
        QStringList seen;
        for (const Msg::Box& box : messages().shown) seen << box.text;
        for (QString& t : texts) t = t.arg(shown);
        // The whole list is compared, so the count and order of the dialogs matter as well as
        // their texts.
        QCOMPARE(seen, texts);
        QCOMPARE(bytesOf().left(after.size()), after);
        if (after == "%PDF") QVERIFY2(bytesOf().size() > 8000, qPrintable(QString::number(bytesOf().size())));
    }

    // The PDF is readable by whom the student's umask says, new or replaced.
    void modeFollowsTheUmask_data() {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("before");  // the mode of a file already there; -1: none
        QTest::addColumn<int>("after");
        // The mode is 0666 less the umask: 0666 & ~0077 gives 0600, and 0666 & ~0022 gives 0644.
        QTest::newRow("private umask") << 0077 << -1 << 0600;
        QTest::newRow("usual umask") << 0022 << -1 << 0644;
        QTest::newRow("group may read") << 0027 << -1 << 0640;
        QTest::newRow("shared folder umask") << 0002 << -1 << 0664;
        // A replaced file keeps its 0600 mode although the umask 0022 would give a new file 0644.
        QTest::newRow("replaced file keeps its mode") << 0022 << 0600 << 0600;
    }
    void modeFollowsTheUmask() {
        QFETCH(int, mask);
        QFETCH(int, before);
        QFETCH(int, after);
        QTemporaryDir dir;
        qputenv("HOME", QFile::encodeName(dir.path()));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Documents")));
        const QString path = dir.filePath(QStringLiteral("Documents/Density Calculations.pdf"));
        if (before >= 0) QVERIFY(write(path, Precious) && ::chmod(QFile::encodeName(path).constData(), mode_t(before)) == 0);
        const mode_t old = ::umask(mode_t(mask));
        // The guard restores the old umask on every exit, including a failed QVERIFY.
        auto restore = qScopeGuard([old] { ::umask(old); });
        Print::setService(std::make_shared<NoPrinter>());
        // Yes answers the Replace question in the row with an existing file; rows with no file
        // raise only the first notice.
        messages().answers = {Msg::Answer::Ok, Msg::Answer::Yes};
        printDensity();
        QVERIFY(read(path).startsWith("%PDF"));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        // 07777 keeps the permission, setuid, setgid and sticky bits; both sides are octal strings
        // so a failure reads like 644.
        QCOMPARE(QString::number(st.st_mode & 07777, 8), QString::number(after, 8));
        // Hidden files are listed too, so any temporary file left next to the PDF fails the check.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("Documents"))).entryList(QDir::Hidden | QDir::Files),
                 QStringList{QStringLiteral("Density Calculations.pdf")});
    }

    // On a full disk the reason is the system's own and the old file stays whole.
    void fullDisk() {
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        // A small file system of the test's own; where none can be made, nothing to test.
        const int mounted = QProcess::execute(QStringLiteral("mount"),
                                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                               QStringLiteral("size=256k"), QStringLiteral("tmpfs"), home});
        if (mounted != 0) QSKIP("no small file system can be made here (mount needs root)");
        // The unmount guard is created only after a successful mount, so a skipped test never runs
        // umount.
        auto unmount = qScopeGuard([&home] { QProcess::execute(QStringLiteral("umount"), {home}); });
        QDir h(home);
        QVERIFY(h.mkdir(QStringLiteral("Documents")));
        const QString path = h.absoluteFilePath(QStringLiteral("Documents/Density Calculations.pdf"));
        QVERIFY(write(path, Precious));
        {
            // The rest of the space taken.
            QFile filler(h.absoluteFilePath(QStringLiteral("filler")));
            // Unbuffered, each write reaches the system at once, so the loop stops at the first
            // short write, when the disk is full.
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {}
        }
        qputenv("HOME", QFile::encodeName(home));
        Print::setService(std::make_shared<NoPrinter>());
        messages().answers = {Msg::Answer::Ok, Msg::Answer::Yes};
        printDensity();
        // Three boxes: the Saved notice, the Replace question answered Yes, and the failure.
        QCOMPARE(messages().shown.size(), 3);
        QCOMPARE(messages().shown.at(2).text,
                 Failed.arg(QDir::toNativeSeparators(path), QStringLiteral("No space left on device")));
        QCOMPARE(read(path), Precious);
        // No hidden ".Density" file may be left in the home folder after the failed save.
        QCOMPARE(h.entryList({QStringLiteral(".Density*")}, QDir::Hidden | QDir::Files), QStringList());
    }

    // The program's own print service, where the machine has no printer.
    void thePrintPartSavesAPdfWithoutAPrinter() {
        QTemporaryDir dir;
        qputenv("HOME", QFile::encodeName(dir.path()));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Documents")));
        const QString path = dir.filePath(QStringLiteral("Documents/Density Calculations.pdf"));
        QVERIFY(write(path, Precious));
        // The program's own service, once to use and once to ask.
        Print::setService(nullptr);
        if (Print::setService(nullptr)->hasPrinter()) QSKIP("this machine has a printer");
        messages().answers = {Msg::Answer::Ok, Msg::Answer::No};
        printDensity();
        QCOMPARE(messages().shown.size(), 2);
        QCOMPARE(messages().shown.at(0).text, Saved.arg(QDir::toNativeSeparators(path)));
        QCOMPARE(read(path), Precious);
        messages().answers = {Msg::Answer::Ok, Msg::Answer::Yes};
        // The density window is still loaded, so Print is clicked again on the same form, this
        // time answering Yes to replace.
        TestSupport::child<QPushButton>(Forms::loaded(QStringLiteral("frmDensity")), "cmdPrint")->click();
        QVERIFY(read(path).startsWith("%PDF"));
    }
};

QTEST_MAIN(TstPrint)
#include "tst_print.moc"
