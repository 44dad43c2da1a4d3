#pragma once
// Mass and energy: the heat that goes with a mass of a substance, from its
// coefficient and the energy of a balanced equation.
#include "platform/CalculatorForm.h"

class frmMassEnergy : public CalculatorForm {
    Q_OBJECT
public:
    frmMassEnergy();

    CONTROL(QLabel, Label6);     // heading
    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, Text1);   // coefficient
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text2);   // grams
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text3);   // molecular weight
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text4);   // kJ gained or released
    CONTROL(QLabel, Label7);     // the note on the sign
    CONTROL(QLabel, Label5);
    CONTROL(QLineEdit, Text5);   // the heat energy
    CONTROL(QLineEdit, Text6);   // the work line

protected:
    std::optional<Result> calculate() override;
};
