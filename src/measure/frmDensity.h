#pragma once
#include "platform/CalculatorForm.h"

// Density, mass or volume from the other two.
class frmDensity : public CalculatorForm {
    Q_OBJECT
public:
    frmDensity();

    // The options' frame is the base's `frame` (its object name is the window's own, "frmDensity").
    CONTROL(QRadioButton, optDensity3);  // Density
    CONTROL(QRadioButton, optDensity1);  // Mass
    CONTROL(QRadioButton, optDensity2);  // Volume
    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, Text1);        // first known quantity
    CONTROL(QLabel, lblDensity2);
    CONTROL(QLineEdit, txtDensity1);  // second known quantity
    CONTROL(QLabel, lblDensity3);
    CONTROL(QLineEdit, txtDensity3);  // the answer
    CONTROL(QLineEdit, Text2);        // the work line

    void option_Click(int index) override;

protected:
    std::optional<Result> calculate() override;
};
