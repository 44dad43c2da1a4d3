#pragma once
#include "platform/CalculatorForm.h"

// Radioactive decay: the time, in whole half-lives, for an initial quantity
// to fall to a final one, and the quantity left after a time.
class frmHalfLife : public CalculatorForm {
    Q_OBJECT
public:
    enum { Time, Quantity };
    frmHalfLife();

    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, opt1);  // Time
    CONTROL(QRadioButton, opt2);  // Quantity
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);  // half-life
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text2);  // initial quantity
    CONTROL(QLabel, Label5);
    CONTROL(QLineEdit, Text4);  // final quantity, or the time period
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text3);  // the answer
    CONTROL(QLabel, Label6);    // its unit
    CONTROL(QLineEdit, Text5);  // the work line


protected:
    std::optional<Result> calculate() override;
    void cleared() override;
};
