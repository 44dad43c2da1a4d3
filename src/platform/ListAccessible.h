#pragma once
// What a screen reader sees of every list (QListWidget): one child per line,
// named by the line's spoken text (Qt::AccessibleTextRole, else the line),
// numbered as the list numbers its focus and selection events. A line
// reports focused only while the list has the keys.
class QAccessibleInterface;
class QObject;
class QString;

namespace ListAccessible {
QAccessibleInterface* factory(const QString& className, QObject* object);
}
