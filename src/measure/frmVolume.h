#pragma once
#include "platform/CalculatorForm.h"

// The volume of a sphere, a block (cube) or a cylinder.
class frmVolume : public CalculatorForm {
    Q_OBJECT
public:
    frmVolume();

    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, opt1);  // Sphere
    CONTROL(QRadioButton, opt2);  // Block
    CONTROL(QRadioButton, opt3);  // Cylinder
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);  // radius, side or height
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text2);  // radius of the cylinder
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text3);  // the answer
    CONTROL(QLineEdit, Text4);  // the work line

    // Pi as the window shows it.
    static inline const char* const PiText = "3.14159265";

protected:
    std::optional<Result> calculate() override;
};
