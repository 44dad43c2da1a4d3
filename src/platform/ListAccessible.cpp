/*
 * Gives every QListWidget an accessible interface whose children are its rows. RowListAccessible
 * answers child, index, hit-test and focus queries from the list's live count and current row, and
 * creates one row interface per index the first time it is asked for. Each row interface reads its
 * name, description, screen rectangle and state from the item at its row on every call, so one
 * interface keeps serving that index while items change. The ids of the row interfaces are kept
 * per index and released when the list interface is destroyed.
 */
#include "ListAccessible.h"
#include "LeafAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QListWidget>
#include <QPointer>

namespace {

// A line of the list, read live: lines come and go as the list is filled.
class RowAccessible : public LeafAccessible {
public:
    RowAccessible(QListWidget* list, int row) : m_list(list), m_row(row) {}

    // A row stays valid only while the list exists (QPointer clears on destruction) and its index
    // is below the current count, so a row past a shrunk list reports invalid.
    bool isValid() const override { return m_list && m_row >= 0 && m_row < m_list->count(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_list.data()); }
    QString text(QAccessible::Text t) const override {
        const QListWidgetItem* item = isValid() ? m_list->item(m_row) : nullptr;
        if (!item) return {};
        if (t == QAccessible::Description) return item->data(Qt::AccessibleDescriptionRole).toString();
        if (t != QAccessible::Name) return {};
        const QString spoken = item->data(Qt::AccessibleTextRole).toString();
        // The spoken text wins over the shown text: an item showing "Pa" with AccessibleTextRole
        // "pascal" is named "pascal", and with an empty role it is named "Pa".
        return spoken.isEmpty() ? item->text() : spoken;
    }
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = m_list->visualItemRect(m_list->item(m_row));
        // visualItemRect is in viewport coordinates, so it is moved to screen coordinates; a row
        // with no visible area gives an empty rectangle.
        return r.isEmpty() ? QRect() : QRect(m_list->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        const QListWidgetItem* item = m_list->item(m_row);
        s.selectable = s.focusable = (item->flags() & Qt::ItemIsSelectable) != 0;
        s.selected = item->isSelected();
        s.focused = m_list->hasFocus() && m_list->currentRow() == m_row;
        s.disabled = !m_list->isEnabled() || !(item->flags() & Qt::ItemIsEnabled);
        const QRect shown(m_list->viewport()->mapToGlobal(QPoint(0, 0)), m_list->viewport()->size());
        // A row scrolled outside the viewport, or with an empty rectangle, does not intersect the
        // shown area and reports invisible.
        s.invisible = !m_list->isVisible() || !rect().intersects(shown);
        return s;
    }

private:
    QPointer<QListWidget> m_list;
    int m_row;
};

class RowListAccessible : public QAccessibleWidget {
public:
    explicit RowListAccessible(QListWidget* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~RowListAccessible() override {
        // The row interfaces are registered with Qt's accessibility cache, so they are removed
        // through it by id.
        for (QAccessible::Id id : std::as_const(m_ids)) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->count(); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < list()->count() ? row(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = m_ids.cbegin(); it != m_ids.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child) return it.key() < list()->count() ? it.key() : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Hit tests arrive in screen coordinates; itemAt wants viewport coordinates.
        QListWidgetItem* item = list()->itemAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return item ? row(list()->row(item)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const int current = list()->currentRow();
        return list()->hasFocus() && current >= 0 ? row(current) : nullptr;
    }

private:
    QListWidget* list() const { return static_cast<QListWidget*>(widget()); }
    QAccessibleInterface* row(int index) const {
        // A registered index is reused so repeated queries for a row return the same interface.
        if (const auto id = m_ids.value(index)) return QAccessible::accessibleInterface(id);
        auto* i = new RowAccessible(list(), index);
        m_ids.insert(index, QAccessible::registerAccessibleInterface(i));
        return i;
    }
    // Mutable because const queries such as child() fill the cache.
    mutable QHash<int, QAccessible::Id> m_ids;
};

}  // namespace

QAccessibleInterface* ListAccessible::factory(const QString& className, QObject* object) {
    auto* list = qobject_cast<QListWidget*>(object);
    // The class name must match exactly, so a class reporting a different name gets no interface
    // from this factory.
    return list && className == QLatin1String("QListWidget") ? new RowListAccessible(list) : nullptr;
}
