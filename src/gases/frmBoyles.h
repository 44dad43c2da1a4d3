#pragma once
#include "platform/CalculatorForm.h"

// Boyle's law, P1 × V1 = P2 × V2: the final pressure or the final volume.
class frmBoyles : public CalculatorForm {
    Q_OBJECT
public:
    frmBoyles();

    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, opt1);  // Find final pressure
    CONTROL(QRadioButton, opt2);  // Find final volume
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, txtInitialVolume);  // row 1: V1 (opt1) or P1 (opt2)
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, txtInitialPressure);  // row 2: P1 (opt1) or V1 (opt2)
    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, txtFinalEntry);  // row 3: V2 (opt1) or P2 (opt2)
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, txtFinalAnswer);
    CONTROL(QLabel, Label5);  // the unit, shown with an answer
    CONTROL(QLineEdit, Text1);  // the work line

    void option_Click(int index) override;

protected:
    std::optional<Result> calculate() override;
    void showResult(const Result& r) override;
    void cleared() override;
};
