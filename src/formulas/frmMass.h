#pragma once
// Mass-mass calculator: from the coefficients of two substances of a balanced
// reaction, their molecular weights and the grams of one, the grams of the other.
#include "platform/CalculatorForm.h"

class frmMass : public CalculatorForm {
    Q_OBJECT
public:
    frmMass();

    CONTROL(QLabel, Label1);
    CONTROL(QLabel, Label15);
    CONTROL(QLineEdit, Text14);
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);
    CONTROL(QLabel, Label7);
    CONTROL(QLineEdit, Text6);
    CONTROL(QLabel, Label18);
    CONTROL(QLineEdit, Text17);
    CONTROL(QLabel, Label5);
    CONTROL(QLineEdit, Text4);
    CONTROL(QLabel, Label10);
    CONTROL(QLineEdit, Text9);
    CONTROL(QLabel, Label14);
    CONTROL(QLineEdit, Text13);
    CONTROL(QLabel, Label22);
    CONTROL(QLineEdit, Text2);

protected:
    void prepare() override;
    std::optional<Result> calculate() override;

private:
    Num::Real m_given;  // the grams typed in the filled gram box
};
