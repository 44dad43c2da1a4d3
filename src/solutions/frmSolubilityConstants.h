#pragma once
#include "platform/CalculatorForm.h"

// Solubility product constant: Ksp = [product 1]^a * [product 2]^b.
class frmSolubilityConstants : public CalculatorForm {
    Q_OBJECT
public:
    frmSolubilityConstants();

    CONTROL(QLabel, Label6);  // the heading
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);  // concentration of product 1
    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, Text5);  // its coefficient
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text2);  // concentration of product 2
    CONTROL(QLabel, Label5);
    CONTROL(QLineEdit, Text6);  // its coefficient
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text3);  // the answer
    CONTROL(QLineEdit, Text4);  // the work line

protected:
    std::optional<Result> calculate() override;
    void cleared() override;
};
