#pragma once
#include "platform/CalculatorForm.h"
#include "refdata/FixedColumnTable.h"

#include <QListWidget>

// New freezing point (T - K * m) or boiling point (T + K * m) of a solution,
// under a list of the solvents with their temperatures and constants.
class frmFreezing : public CalculatorForm {
    Q_OBJECT
public:
    frmFreezing();
    void Form_Load() override;

    // The solvent list's lines, top to bottom, and its cell widths.
    QStringList lines() const;
    QList<int> widths() const { return m_widths; }
    // The solvent list's cells and the titles over them.
    static QList<FixedColumnTable::Cell> cells();
    static QList<FixedColumnTable::Title> titles();

    CONTROL(QLabel, Label6);  // heading of the list
    CONTROL(QListWidget, lstList1);
    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, opt1);  // Freezing point
    CONTROL(QRadioButton, opt2);  // Boiling point
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);  // K
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text2);  // T, Celsius
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text3);  // m
    CONTROL(QLabel, Label5);
    CONTROL(QLineEdit, Text4);  // the answer
    CONTROL(QLabel, Label1);    // "Celsius"
    CONTROL(QLineEdit, Text5);  // the work line

protected:
    std::optional<Result> calculate() override;
    void cleared() override;

private:
    void fillList();
    QList<int> m_widths;
};
