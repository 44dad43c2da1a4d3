#pragma once
// Average atomic mass: the weights and occurrences of up to six isotopes,
// added up weight times occurrence.
#include "platform/CalculatorForm.h"

class frmAverageMass : public CalculatorForm {
    Q_OBJECT
public:
    frmAverageMass();

    CONTROL(QLabel, Label7);  // heading
    // Weight and occurrence boxes of the six rows, with their labels:
    // Text1/Text2, Text3/Text4, Text5/Text6, Text8/Text9, Text10/Text11, Text12/Text13.
    CONTROL(QLineEdit, Text1);
    CONTROL(QLineEdit, Text2);
    CONTROL(QLineEdit, Text3);
    CONTROL(QLineEdit, Text4);
    CONTROL(QLineEdit, Text5);
    CONTROL(QLineEdit, Text6);
    CONTROL(QLineEdit, Text8);
    CONTROL(QLineEdit, Text9);
    CONTROL(QLineEdit, Text10);
    CONTROL(QLineEdit, Text11);
    CONTROL(QLineEdit, Text12);
    CONTROL(QLineEdit, Text13);
    CONTROL(QLabel, Label1);
    CONTROL(QLabel, Label2);
    CONTROL(QLabel, Label3);
    CONTROL(QLabel, Label4);
    CONTROL(QLabel, Label5);
    CONTROL(QLabel, Label6);
    CONTROL(QLabel, Label8);
    CONTROL(QLabel, Label9);
    CONTROL(QLabel, Label10);
    CONTROL(QLabel, Label11);
    CONTROL(QLabel, Label12);
    CONTROL(QLabel, Label13);
    CONTROL(QLabel, Label14);
    CONTROL(QLineEdit, Text14);  // the average atomic mass
    CONTROL(QLineEdit, Text7);   // the work line

protected:
    std::optional<Result> calculate() override;
};
