#pragma once
#include "platform/CalculatorForm.h"

// Gas stoichiometry at STP: the volume of gas from a mass of reactant, or the
// mass of reactant from a volume of gas at a given temperature and pressure.
class frmMassVolume : public CalculatorForm {
    Q_OBJECT
public:
    frmMassVolume();

    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, opt1);  // Volume
    CONTROL(QRadioButton, opt2);  // Mass
    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, Text1);  // grams of reactant (Volume) or litres of gas (Mass)
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text2);  // MW of the reactant (Volume) or kelvin (Mass)
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text3);  // product coefficient
    CONTROL(QLabel, Label5);    // "to"
    CONTROL(QLineEdit, Text5);  // reactant coefficient
    CONTROL(QLabel, Label6);
    CONTROL(QLineEdit, Text6);  // MW of the reactant (Mass)
    CONTROL(QLabel, Label7);
    CONTROL(QLineEdit, Text7);  // kPa (Mass)
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text4);  // the answer
    CONTROL(QLabel, Label8);    // the unit
    CONTROL(QLineEdit, Text8);  // the work line


protected:
    std::optional<Result> calculate() override;
    void cleared() override;
};
