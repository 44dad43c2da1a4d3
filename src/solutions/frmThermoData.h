#pragma once
#include "platform/CalculatorForm.h"

// Enthalpy change of a reaction from one reactant and one product, the
// entropy change from the sums for products and reactants, and the Gibbs
// free energy from the enthalpy change, the temperature and the entropy change.
class frmThermoData : public CalculatorForm {
    Q_OBJECT
public:
    enum { Enthalpy, Entropy, Gibbs };
    frmThermoData();

    CONTROL(QGroupBox, Frame1);
    CONTROL(QRadioButton, opt1);  // Enthalpy
    CONTROL(QRadioButton, opt2);  // Entropy
    CONTROL(QRadioButton, opt3);  // Gibbs Free Energy
    CONTROL(QLabel, Label1);
    CONTROL(QLineEdit, Text1);  // reactant enthalpy; products' entropies; enthalpy change
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text2);  // product enthalpy; reactants' entropies; kelvin temperature
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text3);  // reactant coefficient; entropy change under Gibbs
    CONTROL(QLabel, Label5);    // " to "
    CONTROL(QLineEdit, Text5);  // product coefficient
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text4);  // the answer
    CONTROL(QLabel, Label6);    // its unit
    CONTROL(QLineEdit, Text6);  // the work line


protected:
    std::optional<Result> calculate() override;
    void cleared() override;
};
