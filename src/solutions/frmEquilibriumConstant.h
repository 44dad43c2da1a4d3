#pragma once
#include "platform/CalculatorForm.h"

// Equilibrium constant of a reaction with up to two reactants and two
// products: K = ([C]^c * [D]^d) / ([A]^a * [B]^b).
class frmEquilibriumConstant : public CalculatorForm {
    Q_OBJECT
public:
    frmEquilibriumConstant();

    CONTROL(QLabel, Label1);  // the heading
    CONTROL(QGroupBox, Frame1);  // reactants
    CONTROL(QLabel, Label3);
    CONTROL(QLineEdit, Text2);  // coefficient of reactant 1
    CONTROL(QLabel, Label6);
    CONTROL(QLineEdit, Text5);  // concentration of reactant 1
    CONTROL(QLabel, Label4);
    CONTROL(QLineEdit, Text3);  // coefficient of reactant 2
    CONTROL(QLabel, Label5);
    CONTROL(QLineEdit, Text4);  // concentration of reactant 2
    CONTROL(QGroupBox, Frame2);  // products
    CONTROL(QLabel, Label9);
    CONTROL(QLineEdit, Text8);  // coefficient of product 1
    CONTROL(QLabel, Label12);
    CONTROL(QLineEdit, Text11);  // concentration of product 1
    CONTROL(QLabel, Label10);
    CONTROL(QLineEdit, Text9);  // coefficient of product 2
    CONTROL(QLabel, Label13);
    CONTROL(QLineEdit, Text12);  // concentration of product 2
    CONTROL(QLabel, Label2);
    CONTROL(QLineEdit, Text1);   // the answer
    CONTROL(QLineEdit, Text14);  // the work line

protected:
    void prepare() override;
    std::optional<Result> calculate() override;
};
