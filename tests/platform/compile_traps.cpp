// Rows that must not compile: each trap is built alone, and its test passes
// when the compiler refuses it with the message that says what to write.
#include "platform/Forms.h"

#include <QLineEdit>

class RowShape : public Form {
public:
    explicit RowShape(const QList<Bound<QLineEdit>>& rows) {
        for (const Bound<QLineEdit>& r : rows) bind(r, new QLineEdit(this));
    }
};

#if TRAP == 1
// A control the window keeps, named as one no member keeps.
class NamedMember : public RowShape {
public:
    NamedMember() : RowShape({NAMED(*this, Text2)}) {}
    CONTROL(QLineEdit, Text2);
};
#elif TRAP == 2
// A plain member, which no row would set.
class PlainMember : public RowShape {
public:
    PlainMember() : RowShape({BIND(*this, Text2)}) {}
    QLineEdit* Text2;
};
#elif TRAP == 3
// A plain member named as a control no member keeps.
class PlainNamed : public RowShape {
public:
    PlainNamed() : RowShape({NAMED(*this, Text2)}) {}
    QLineEdit* Text2;
};
#endif
