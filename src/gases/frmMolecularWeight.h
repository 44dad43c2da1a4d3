#pragma once
#include "platform/CalculatorForm.h"

// The molar mass of a gas from its pressure, mass, volume and temperature.
class frmMolecularWeight : public CalculatorForm {
    Q_OBJECT
public:
    frmMolecularWeight();

    CONTROL(QLabel, Label1);  // heading
    CONTROL(QLabel, Label8);
    CONTROL(QLineEdit, Text6);  // P, atmospheres
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text3);  // m, grams
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text2);  // V, litres
    CONTROL(QLabel, Label5);
    CONTROL(QLineEdit, Text4);  // T, kelvin
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);  // R, shown only
    CONTROL(QLabel, Label6);
    CONTROL(QLineEdit, Text5);  // the answer
    CONTROL(QLabel, Label7);
    CONTROL(QLineEdit, Text7);  // the work line

protected:
    std::optional<Result> calculate() override;
};
