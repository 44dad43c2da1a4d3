#pragma once
#include "platform/CalculatorForm.h"

// Volume-volume stoichiometry: the volume of one gas from the volume of another
// and their coefficients, at the same temperature and pressure.
class frmVolumeVolume : public CalculatorForm {
    Q_OBJECT
public:
    frmVolumeVolume();

    CONTROL(QLabel, Label1);  // heading
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);  // V1, litres
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text2);  // coefficient of the given gas
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text3);  // coefficient of the gas needed
    CONTROL(QLabel, Label14);
    CONTROL(QLabel, Label5);  // the answer's unit
    CONTROL(QLineEdit, Text13);  // the answer
    CONTROL(QLineEdit, Text4);   // the work line

protected:
    std::optional<Result> calculate() override;
};
