#pragma once
// A fault a computation or a read of the reference file meets (overflow,
// division by zero, text that is no number, no current record), thrown for
// the window's error trap, which shows its description.
#include <QString>
#include <stdexcept>

class RuntimeFault : public std::runtime_error {
public:
    enum Kind {
        InvalidCall = 5,
        Overflow = 6,
        DivisionByZero = 11,
        TypeMismatch = 13,
        InvalidUseOfNull = 94,
        NoCurrentRecord = 3021,
        // A failed query: a file that could not be read to the end (damaged,
        // locked), or a table or field that is not there.
        Unreadable = 3049,
        MissingPart = 3078,
        ItemNotFound = 3265,
        ObjectInvalid = 3420,
    };
    RuntimeFault(Kind k, const QString& description)
        : std::runtime_error(description.toStdString()), m_kind(k), m_desc(description) {}
    explicit RuntimeFault(Kind k) : RuntimeFault(k, describe(k)) {}
    Kind kind() const { return m_kind; }
    QString description() const { return m_desc; }
    static QString describe(Kind k);

private:
    Kind m_kind;
    QString m_desc;
};
