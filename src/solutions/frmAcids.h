#pragma once
#include "platform/CalculatorForm.h"

// pH and pOH from an ion concentration, and the concentrations from pH and pOH.
class frmAcids : public CalculatorForm {
    Q_OBJECT
public:
    frmAcids();
    void Form_Load() override;

    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, opt1);  // pH from H3O+
    CONTROL(QRadioButton, opt2);  // pOH from OH-
    CONTROL(QRadioButton, opt3);  // H3O+ from pH
    CONTROL(QRadioButton, opt4);  // OH- from pOH
    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, Text1);
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text2);  // the answer
    CONTROL(QLineEdit, Text3);  // the work line

protected:
    std::optional<Result> calculate() override;
};
