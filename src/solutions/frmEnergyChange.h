#pragma once
#include "platform/CalculatorForm.h"

// Heat gained or lost: q = m * dT * c, in joules.
class frmEnergyChange : public CalculatorForm {
    Q_OBJECT
public:
    frmEnergyChange();

    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, Text1);  // mass, grams
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text2);  // temperature change
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text3);  // specific heat
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text4);  // the answer
    CONTROL(QLabel, Label5);    // "Joules"
    CONTROL(QLineEdit, Text5);  // the work line

protected:
    std::optional<Result> calculate() override;
};
