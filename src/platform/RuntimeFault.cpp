/*
 * Gives each fault kind the text that the kind-only RuntimeFault constructor stores as its
 * description.
 */
#include "RuntimeFault.h"

QString RuntimeFault::describe(Kind k) {
    switch (k) {
    case Overflow: return QStringLiteral("Overflow");
    case DivisionByZero: return QStringLiteral("Division by zero");
    case TypeMismatch: return QStringLiteral("Type mismatch");
    case InvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case NoCurrentRecord: return QStringLiteral("No current record.");
    case InvalidUseOfNull: return QStringLiteral("Invalid use of Null");
    case ItemNotFound: return QStringLiteral("Item not found in this collection.");
    case ObjectInvalid: return QStringLiteral("Object invalid or no longer set.");
    case Unreadable:
    case MissingPart: break;  // the reader's own words
    }
    // Unreadable and MissingPart, and any value outside the enum, reach this generic text; only
    // the two-argument constructor gives them words of their own.
    return QStringLiteral("Application-defined or object-defined error");
}
