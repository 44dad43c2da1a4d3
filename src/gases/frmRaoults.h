#pragma once
#include "platform/CalculatorForm.h"

// Raoult's law: the vapour pressure of water at a temperature times the mole
// fraction of the solvent.
class frmRaoults : public CalculatorForm {
    Q_OBJECT
public:
    frmRaoults();

    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);  // temperature, Celsius
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text2);  // mass of solute, g
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text3);  // molecular weight of the solute
    CONTROL(QLabel, Label5);
    CONTROL(QLineEdit, Text4);  // mass of solvent, g
    CONTROL(QLabel, Label6);
    CONTROL(QLineEdit, Text5);  // molecular weight of the solvent
    CONTROL(QLabel, Label7);
    CONTROL(QLineEdit, Text6);  // the answer, kPa
    CONTROL(QLabel, Label8);    // its unit
    CONTROL(QLineEdit, Text7);  // the work line

protected:
    std::optional<Result> calculate() override;
    void trap(const RuntimeFault& fault) override;
};
