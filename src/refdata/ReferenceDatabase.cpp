#include "ReferenceDatabase.h"
#include "ReferenceSchema.h"
#include "platform/Program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <cmath>

#include <dlfcn.h>
#include <sqlite3.h>

namespace {
const QString ConnectionName = QStringLiteral("VeriRezi");
int g_opens = 0;

// What the engine said of a failed step, never an empty text.
QString faultText(const QSqlError& e) {
    if (!e.databaseText().isEmpty()) return e.databaseText();
    if (!e.text().trimmed().isEmpty()) return e.text().trimmed();
    return QStringLiteral("the database engine gave no reason");
}

// Tables whose rows could not be copied (a damaged file), with what the
// engine said; a read of one is that fault, never part of the table.
QHash<QString, QString>& unreadableTables() {
    static QHash<QString, QString> tables;
    return tables;
}

// The fault of a table left out of the copy, when the engine's text says a
// query reads it ("no such table: Constants"); else an empty text.
QString copyFault(const QString& engineText) {
    static const QLatin1String noTable("no such table: ");
    if (!engineText.startsWith(noTable)) return QString();
    QString name = engineText.mid(noTable.size()).toLower();
    if (name.startsWith(QLatin1String("main."))) name.remove(0, 5);
    return unreadableTables().value(name);
}

// Runs one statement, with values bound to its "?" placeholders.
bool execute(QSqlQuery& q, const QString& sql, const QVariantList& binds) {
    if (binds.isEmpty()) return q.exec(sql);
    bool ok = q.prepare(sql);
    for (const QVariant& b : binds) q.addBindValue(b);
    return ok && q.exec();
}

// Runs one statement on the copy; false with the engine's words in `why`.
bool run(QSqlQuery& q, const QString& sql, QString& why, const QVariantList& binds = {}) {
    const bool ok = execute(q, sql, binds);
    if (!ok) why = faultText(q.lastError());
    return ok;
}

QString quoted(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The engine's own call that stops a statement after a number of its steps,
// taken from the SQLite library the Qt driver already loaded: the program
// itself does not load the library at start.
using ProgressHandlerFn = void (*)(sqlite3*, int, int (*)(void*), void*);
ProgressHandlerFn progressHandlerFn() {
    static const ProgressHandlerFn fn = [] {
        void* lib = ::dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
        return lib ? reinterpret_cast<ProgressHandlerFn>(::dlsym(lib, "sqlite3_progress_handler")) : nullptr;
    }();
    return fn;
}

// A bound on the engine's work while the file is read, counted in its steps,
// never in time: a file that would keep the program busy past it is refused.
class WorkBound {
public:
    static constexpr int StepsPerCall = 1000;

    explicit WorkBound(const QSqlDatabase& db) {
        const QVariant h = db.driver()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) m_db = *static_cast<sqlite3* const*>(h.constData());
        m_set = progressHandlerFn();
        if (m_db && m_set) m_set(m_db, StepsPerCall, &WorkBound::step, this);
    }
    ~WorkBound() {
        if (isSet()) m_set(m_db, 0, nullptr, nullptr);
    }
    WorkBound(const WorkBound&) = delete;
    WorkBound& operator=(const WorkBound&) = delete;

    bool isSet() const { return m_db && m_set; }
    // From now on, at most about `steps` more steps.
    void allow(qint64 steps) { m_left = steps / StepsPerCall; }
    bool exceeded() const { return m_left < 0; }
    // The reason a file is refused when the bound is reached.
    static QString refusal() { return QStringLiteral("reading it takes far more work than a reference file needs"); }

private:
    static int step(void* self) { return --static_cast<WorkBound*>(self)->m_left < 0 ? 1 : 0; }
    sqlite3* m_db = nullptr;
    ProgressHandlerFn m_set = nullptr;
    qint64 m_left = 0;
};

// The file's list of contents (its schema) is read when it is attached and
// once more, some fifteen steps per entry: the program's file has a few
// dozen entries; this is room for about 13,000.
constexpr qint64 SchemaSteps = 200'000;
// The copy of the program's tables, some twenty steps per row (7,000 steps
// for the program's file): room for a table grown to a hundred thousand
// rows, four times over.
constexpr qint64 CopySteps = 10'000'000;

// The file's entry of one of the program's tables, its fields as the file
// has them, and whether it can be copied at all.
struct FileTable {
    bool found = false;
    QString refused;  // why the whole file is refused (a view or a virtual table)
    QString fault;    // why this table cannot be read
    QStringList fields;  // the program's fields the file stores, in the program's order
};

// What the file holds of the program's tables, told from the entries the
// engine stores for them (type, page of the table's rows) and from its
// questions about one table, which never compile a view or run a module
// of the file.
class FileSchema {
public:
    explicit FileSchema(const QSqlDatabase& db) : m_layout(db), m_fields(db) {}

    // Reads the file's entries once; false with the engine's words in `why`.
    bool read(const QSqlDatabase& db, QString& why) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // lower() folds ASCII letters only, as the engine compares names.
        if (!q.exec(QStringLiteral("SELECT type, lower(name), rootpage, name FROM file.sqlite_master ORDER BY rowid"))) {
            why = faultText(q.lastError());
            return false;
        }
        while (q.next()) {
            const QString type = q.value(0).toString();
            if (type == QLatin1String("index")) {
                m_indexes.insert(q.value(3).toString());
            } else if ((type == QLatin1String("table") || type == QLatin1String("view")) && !m_entries.contains(q.value(1).toString())) {
                m_entries.insert(q.value(1).toString(), {type, q.value(2).toLongLong()});
            }
        }
        if (q.lastError().isValid()) {
            why = faultText(q.lastError());
            return false;
        }
        return prepared(m_layout, QStringLiteral("SELECT name FROM file.pragma_index_list(?) WHERE origin = 'pk'"), why) &&
               prepared(m_fields, QStringLiteral("SELECT name, hidden FROM file.pragma_table_xinfo(?)"), why);
    }

    FileTable lookUp(const ReferenceSchema::Table& t, QString& why) {
        FileTable f;
        const auto entry = m_entries.constFind(t.name.toLower());
        if (entry == m_entries.constEnd()) return f;
        f.found = true;
        // A view's rows are computed by its SQL, a virtual table's (no page of
        // rows of its own) by a module: a read of either may never end.
        if (entry->type == QLatin1String("view")) {
            f.refused = QStringLiteral("\"%1\" is a view, not a table").arg(t.name);
            return f;
        }
        if (entry->rootPage == 0) {
            f.refused = virtualTable(t);
            return f;
        }
        // A table stored without row numbers keeps its rows in the order of its
        // key: its primary key is the table itself, with no entry of its own.
        if (!ask(m_layout, t.name, why)) return f;
        while (m_layout.next())
            if (!m_indexes.contains(m_layout.value(0).toString()))
                f.fault = QStringLiteral("\"%1\" could not be read: it is stored without row numbers, in no order of its own").arg(t.name);
        m_layout.finish();
        if (!f.fault.isEmpty()) return f;
        // hidden: 0 a stored field, 1 a virtual table's hidden one, 2 one the file
        // computes on every read, 3 one computed once and stored.
        if (!ask(m_fields, t.name, why)) return f;
        QHash<QString, int> stored;
        bool hidden = false;
        while (m_fields.next()) {
            stored.insert(m_fields.value(0).toString().toLower(), m_fields.value(1).toInt());
            hidden = hidden || m_fields.value(1).toInt() == 1;
        }
        if (m_fields.lastError().isValid()) why = faultText(m_fields.lastError());
        m_fields.finish();
        // Only a virtual table has hidden fields, whatever page its entry names.
        if (hidden) {
            f.refused = virtualTable(t);
            return f;
        }
        for (const ReferenceSchema::Field& field : t.fields) {
            const auto it = stored.constFind(field.name.toLower());
            if (it == stored.constEnd()) continue;
            if (*it == 2) {
                f.fault = QStringLiteral("\"%1\" could not be read: its field \"%2\" is computed, not stored").arg(t.name, field.name);
                return f;
            }
            f.fields << field.name;
        }
        return f;
    }

private:
    struct Entry {
        QString type;
        qint64 rootPage = 0;
    };
    static QString virtualTable(const ReferenceSchema::Table& t) {
        return QStringLiteral("\"%1\" is a virtual table, not a table").arg(t.name);
    }
    static bool prepared(QSqlQuery& q, const QString& sql, QString& why) {
        if (q.prepare(sql)) return true;
        why = faultText(q.lastError());
        return false;
    }
    static bool ask(QSqlQuery& q, const QString& name, QString& why) {
        q.bindValue(0, name);
        if (q.exec()) return true;
        why = faultText(q.lastError());
        return false;
    }
    QHash<QString, Entry> m_entries;  // tables and views by name in lower case, the first of each name
    QSet<QString> m_indexes;          // names of the indexes with an entry of their own
    QSqlQuery m_layout, m_fields;
};

// Copies the program's tables from the file, in stored order, into the
// connection's database in memory: the file is attached read-only and
// unlocked (another program's lock never holds it up; a write-ahead log
// beside it is not read, so what the file itself holds is shown, without
// changes still waiting in a log), each table the program reads is made anew
// from the program's own schema (ReferenceSchema) with no index, the values
// of its fields copied row by row as stored, and the file detached again.
// Nothing of the file is compiled but its schema's entries as the engine
// reads them: its views, modules, rules and indexes are never made or run,
// and its other tables never read. The whole read is bounded in the engine's
// steps (WorkBound). A table the file lacks stays missing; a field it lacks
// stays missing from its table. A table that cannot be read to its end is
// left out and remembered with its fault. A file where one of the tables is
// a view or a virtual table is refused. Returns why the file cannot be used,
// or an empty text.
QString copyFile(QSqlDatabase& db, const QString& path) {
    QSqlQuery q(db);
    QString why;
    WorkBound bound(db);
    if (!bound.isSet()) return QStringLiteral("the database engine's work cannot be bounded");
    const QString uri = QStringLiteral("file:") +
                        QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/")) +
                        QStringLiteral("?mode=ro&immutable=1");
    bound.allow(SchemaSteps);
    const bool attached = run(q, QStringLiteral("ATTACH DATABASE ? AS file"), why, {uri});
    // What the file holds of each table, asked before anything is made: a
    // table made in the copy would have the questions parsed anew.
    const QList<ReferenceSchema::Table>& tables = ReferenceSchema::tables();
    QList<FileTable> found;
    if (attached) {
        FileSchema schema(db);
        if (schema.read(db, why)) {
            bound.allow(CopySteps);
            for (qsizetype i = 0; i < tables.size() && why.isEmpty(); ++i) {
                found.append(schema.lookUp(tables.at(i), why));
                if (why.isEmpty()) why = found.last().refused;
            }
        }
    }
    for (qsizetype i = 0; i < found.size() && why.isEmpty(); ++i) {
        const ReferenceSchema::Table& t = tables.at(i);
        const FileTable& f = found.at(i);
        if (!f.found) continue;
        if (!f.fault.isEmpty()) {
            unreadableTables().insert(t.name.toLower(), f.fault);
            continue;
        }
        if (f.fields.isEmpty()) continue;  // none of its fields: as good as missing
        QStringList columns, names;
        for (const ReferenceSchema::Field& field : t.fields) {
            if (!f.fields.contains(field.name)) continue;
            columns << quoted(field.name) + QLatin1Char(' ') + field.type;
            names << quoted(field.name);
        }
        if (!run(q, QStringLiteral("CREATE TABLE main.%1 (%2)").arg(quoted(t.name), columns.join(QStringLiteral(", "))), why))
            break;
        // A plain scan of the table itself, never of an index: the stored order.
        QString fault;
        if (!run(q, QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM file.%1 NOT INDEXED")
                        .arg(quoted(t.name), names.join(QStringLiteral(", "))),
                 fault)) {
            // Past the bound the whole file is refused, not one table.
            if (bound.exceeded()) why = fault;
            else run(q, QStringLiteral("DROP TABLE main.") + quoted(t.name), why);
            unreadableTables().insert(t.name.toLower(), fault);
        }
    }
    // Past the bound, whatever the engine said, the file takes too much work.
    if (bound.exceeded()) why = WorkBound::refusal();
    bound.allow(SchemaSteps);
    q.finish();
    if (attached) {
        QString detached;
        run(q, QStringLiteral("DETACH DATABASE file"), detached);
        if (why.isEmpty()) why = detached;
    }
    // Nothing writes to the copy.
    if (why.isEmpty()) run(q, QStringLiteral("PRAGMA query_only = 1"), why);
    return why;
}
}  // namespace

void Recordset::open(const QString& sql, const QVariantList& binds) {
    close();
    QSqlDatabase db = ReferenceDatabase::currentDatabase();
    if (!db.isOpen()) throw DbError(RuntimeFault::ObjectInvalid);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!execute(q, sql, binds)) {
        const QString why = q.lastError().databaseText();
        if (const QString fault = copyFault(why); !fault.isEmpty()) throw DbError(RuntimeFault::Unreadable, fault);
        const bool missing = why.startsWith(QLatin1String("no such table")) || why.startsWith(QLatin1String("no such column"));
        throw DbError(missing ? RuntimeFault::MissingPart : RuntimeFault::Unreadable, why);
    }
    while (q.next()) m_rows.append(q.record());
    // The rows stop at the end or at a fault (a damaged file): never half a table.
    if (q.lastError().isValid()) {
        m_rows.clear();
        throw DbError(RuntimeFault::Unreadable, q.lastError().databaseText());
    }
    m_pos = 0;
    m_open = true;
}

void Recordset::close() {
    m_rows.clear();
    m_pos = 0;
    m_open = false;
}

void Recordset::moveFirst() {
    if (m_rows.isEmpty()) throw DbError(RuntimeFault::NoCurrentRecord);
    m_pos = 0;
}

void Recordset::moveNext() {
    if (eof()) throw DbError(RuntimeFault::NoCurrentRecord);
    ++m_pos;
}

bool Recordset::hasField(const QString& name) const {
    return !m_rows.isEmpty() && m_rows.first().indexOf(name) >= 0;
}

QVariant Recordset::field(const QString& name) const {
    if (eof()) throw DbError(RuntimeFault::NoCurrentRecord);
    const QSqlRecord& r = m_rows.at(m_pos);
    const int i = r.indexOf(name);
    if (i < 0) throw DbError(RuntimeFault::ItemNotFound);
    return r.value(i);
}

QString Recordset::plainText(const QVariant& v) {
    if (v.isNull()) return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // A stored infinity has no text.
        const double d = v.toDouble();
        return std::isfinite(d) ? Num::text(d) : QString();
    }
    case QMetaType::QByteArray: return QString();  // stored bytes are no text
    default: return v.toString();
    }
}

QString Recordset::fieldText(const QString& name) const { return plainText(field(name)); }

namespace ReferenceDatabase {

bool open(const QString& path, QString* reason) {
    auto fail = [&](const QString& why) {
        if (reason) *reason = why;
        if (QSqlDatabase::contains(ConnectionName)) {
            QSqlDatabase::database(ConnectionName, false).close();
            QSqlDatabase::removeDatabase(ConnectionName);
        }
        return false;
    };
    const QFileInfo fi(path);
    if (!fi.exists()) return fail(QStringLiteral("missing"));
    // Never opened: a pipe would wait for a writer.
    if (fi.isDir()) return fail(QStringLiteral("it is a folder, not a file"));
    if (!fi.isFile()) return fail(QStringLiteral("it is not a regular file"));
    // Never given to the engine: it would say less.
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
        if (file.size() <= 0) return fail(QStringLiteral("the file is empty"));
    }
    QString why;
    // The file is read whole, once, with no lock: later changes to it (an
    // update, a copy over it, a compaction) never reach what the program shows.
    unreadableTables().clear();
    {
        QSqlDatabase db = QSqlDatabase::contains(ConnectionName)
                              ? QSqlDatabase::database(ConnectionName, false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnectionName);
        db.close();
        if (!db.isValid()) {
            why = QStringLiteral("no SQLite driver");
        } else {
            db.setDatabaseName(QStringLiteral(":memory:"));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
            if (!db.open()) {
                why = faultText(db.lastError());
            } else if (!(why = copyFile(db, path)).isEmpty()) {
                db.close();
            } else {
                ++g_opens;
                // A file without the element table is not a reference database.
                QSqlQuery q(db);
                if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM GeneralInfo")) || !q.next()) {
                    why = copyFault(q.lastError().databaseText());
                    if (why.isEmpty()) why = faultText(q.lastError());
                } else if (q.value(0).toInt() <= 0)
                    why = QStringLiteral("its element table is empty");
            }
        }
    }
    if (!why.isEmpty()) return fail(why);
    return true;
}

QString cannotOpenMessage(const QString& path, const QString& reason) {
    return QStringLiteral("The database \"%1\" is there but cannot be opened: %2. Please install the program again.")
        .arg(QDir::toNativeSeparators(Program::shownName(QFileInfo(path).absoluteFilePath())), reason);
}

bool isOpen() {
    return QSqlDatabase::contains(ConnectionName) && QSqlDatabase::database(ConnectionName, false).isOpen();
}

int openCount() { return g_opens; }

void closeForTests() {
    sharedRecordset().close();
    if (QSqlDatabase::contains(ConnectionName)) {
        QSqlDatabase::database(ConnectionName, false).close();
        QSqlDatabase::removeDatabase(ConnectionName);
    }
}

QSqlDatabase currentDatabase() { return QSqlDatabase::database(ConnectionName, false); }

QString& sharedSql() {
    static QString s;
    return s;
}

Recordset& sharedRecordset() {
    static Recordset r;
    return r;
}

namespace {
// Runs one read on the shared result set; a failed walk closes it too.
template <class Walk> void read(const QString& sql, Walk walk, const QVariantList& binds = {}) {
    sharedSql() = sql;
    Recordset& rs = sharedRecordset();
    try {
        rs.open(sharedSql(), binds);
        walk(rs);
    } catch (...) {
        rs.close();
        throw;
    }
    rs.close();
}
}  // namespace

void fullWalk(const QString& sql, const RowFn& row) {
    read(sql, [&](Recordset& rs) {
        if (rs.rowCount() == 0) return;  // an empty table lists nothing
        rs.moveFirst();
        while (!rs.eof()) {
            row(rs);
            rs.moveNext();
        }
    });
}

void singleRecord(const QString& sql, const RowFn& row) {
    read(sql, [&](Recordset& rs) { row(rs); });
}

void singleRecord(const QString& sql, const QVariantList& binds, const RowFn& row) {
    read(sql, [&](Recordset& rs) { row(rs); }, binds);
}

}  // namespace ReferenceDatabase
