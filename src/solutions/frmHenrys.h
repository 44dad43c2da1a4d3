#pragma once
#include "platform/CalculatorForm.h"

// Henry's law: the solubility of a gas, s = k * P.
class frmHenrys : public CalculatorForm {
    Q_OBJECT
public:
    frmHenrys();

    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);  // k, molality per atmosphere
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text2);  // P, atmospheres
    CONTROL(QLabel, Label4);
    CONTROL(QLabel, Label1);  // the answer's unit
    CONTROL(QLineEdit, Text3);  // the answer
    CONTROL(QLineEdit, Text4);  // the work line

protected:
    std::optional<Result> calculate() override;
};
