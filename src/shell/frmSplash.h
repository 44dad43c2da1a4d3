/*
 * Declares the splash window: a Form with a logo and product and company labels in a frame, a
 * key-press hook that returns bool, and an event filter override.
 */
#pragma once
#include "platform/Forms.h"

#include <QFrame>
#include <QLabel>

class frmSplash : public Form {
    Q_OBJECT
public:
    frmSplash();
    void Form_Load() override;
    bool Form_KeyPress(QChar c) override;

    CONTROL(QFrame, Frame1);
    CONTROL(QLabel, imgLogo);
    CONTROL(QLabel, lblCompanyProduct);
    CONTROL(QLabel, lblProductName);
    CONTROL(QLabel, Label1);
    CONTROL(QLabel, Label2);
    CONTROL(QLabel, Label3);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
};
