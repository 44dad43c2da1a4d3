#pragma once
#include "platform/CalculatorForm.h"

// Ionization constant: K = ([P1]^y * [P2]^z) / ([R]^x - [P1]^y).
class frmionizationConstant : public CalculatorForm {
    Q_OBJECT
public:
    frmionizationConstant();

    CONTROL(QLabel, Label8);  // the heading
    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, Text1);  // [R]
    CONTROL(QLabel, Label5);
    CONTROL(QLineEdit, Text6);  // x
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text2);  // [P1]
    CONTROL(QLabel, Label6);
    CONTROL(QLineEdit, Text7);  // y
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text3);  // [P2]
    CONTROL(QLabel, Label7);
    CONTROL(QLineEdit, Text8);  // z
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text4);  // the answer
    CONTROL(QLineEdit, Text5);  // the work line

protected:
    std::optional<Result> calculate() override;
};
