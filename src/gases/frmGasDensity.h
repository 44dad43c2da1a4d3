#pragma once
#include "platform/CalculatorForm.h"

// The density of a gas from its molecular weight, pressure and temperature.
class frmGasDensity : public CalculatorForm {
    Q_OBJECT
public:
    frmGasDensity();

    CONTROL(QLabel, Label1);  // heading
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);  // MW, g/mol
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text2);  // P, atmospheres
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text3);  // R, shown only
    CONTROL(QLabel, Label5);
    CONTROL(QLineEdit, Text4);  // T, kelvin
    CONTROL(QLabel, Label6);
    CONTROL(QLineEdit, Text5);  // the answer
    CONTROL(QLabel, Label7);
    CONTROL(QLineEdit, Text6);  // the work line

protected:
    std::optional<Result> calculate() override;
};
