/*
 * Declares the About window: a Form with title, version, description and disclaimer labels, a
 * dividing frame, an OK button and a system-info button, each button with its own click handler.
 */
#pragma once
#include "platform/Forms.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

class frmAbout : public Form {
    Q_OBJECT
public:
    frmAbout();
    void Form_Load() override;
    void cmdOk_Click();
    void cmdSysInfo_Click();
    void StartSystemInfo();

    CONTROL(QLabel, lblTitle);
    CONTROL(QLabel, lblVersion);
    CONTROL(QLabel, lblDescription);
    CONTROL(QFrame, Line1);
    CONTROL(QLabel, lblDisclaimer);
    CONTROL(QPushButton, cmdOK);
    CONTROL(QPushButton, cmdSysInfo);
};
