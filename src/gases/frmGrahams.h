#pragma once
#include "platform/CalculatorForm.h"

// Graham's law: relative rate of diffusion of two gases.
class frmGrahams : public CalculatorForm {
    Q_OBJECT
public:
    frmGrahams();

    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);  // M1
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text2);  // M2
    CONTROL(QLabel, Label6);
    CONTROL(QLineEdit, Text5);  // the answer
    CONTROL(QLineEdit, Text3);  // the work line

protected:
    std::optional<Result> calculate() override;
};
