#pragma once
// The chooser of the periodic table and the six element charts; it stays
// shown behind the window it opens.
#include "platform/ChooserForm.h"

class frmTableChoice : public ChooserForm {
    Q_OBJECT
public:
    frmTableChoice();

    CONTROL(QPushButton, cmdRegular);
    CONTROL(QPushButton, cmdAtomicRadii);
    CONTROL(QPushButton, cmdElectronegativity);
    CONTROL(QPushButton, cmdAffinity);
    CONTROL(QPushButton, cmdIonization);
    CONTROL(QPushButton, cmdDensity);
    CONTROL(QPushButton, cmdBoing);
};
