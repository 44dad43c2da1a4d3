/*
 * Builds and runs what calculator and conversion windows share: the answer caption, the answer
 * box, the unit label, the work line and the help button, plus the handlers for Print, help,
 * Cancel, the error trap and the start of loading. The constructor keeps copies of the design's
 * answer, messages and leaving parts, and the handlers read those copies later.
 */
#include "AnswerForm.h"
#include "AnswerLook.h"
#include "PrintService.h"

AnswerForm::AnswerForm(const Answer& answer, const Messages& messages, const Leaving& leaving, QWidget* parent)
    : Form(parent), m_answer(answer), m_messages(messages), m_leaving(leaving) {
    namesWindow(leaving.parent, QStringLiteral("parent"));
    for (const Step& s : leaving.onLoad) namesWindow(s.window, QStringLiteral("load step"));
}

int AnswerForm::heldDigits() const {
    // A digits value of 0 or below falls back to Num::DoubleDigits; digits 8 gives 8.
    return m_answer.digits > 0 ? m_answer.digits : Num::DoubleDigits;
}

QLabel* AnswerForm::makeCaption(const Bound<QLabel>& name, const QString& text) {
    auto* l = bind(name, new QLabel(text, this));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLineEdit* AnswerForm::makeAnswerBox(const Bound<QLineEdit>& name, QLabel* caption, const QString& accessible,
                                     bool enabled, bool readOnly) {
    auto* e = bind(name, new QLineEdit(this));
    e->setEnabled(enabled);
    e->setReadOnly(readOnly);
    e->setAccessibleName(accessible);
    // A work line is built with no caption, so no buddy is set for it.
    if (caption) caption->setBuddy(e);
    AnswerLook::legible(e);
    AnswerLook::growsWithText(e);
    // Registering the box is what lets emptying the answer clear it as well.
    answerShownIn(e);
    return e;
}

QLabel* AnswerForm::makeUnit(const Bound<QLabel>& name, const QString& text) {
    return bind(name, new QLabel(text, this));
}

QLineEdit* AnswerForm::makeWorkLine(const Bound<QLineEdit>& name, int minimumWidth) {
    // The work line takes the defaults: it is neither enabled nor read-only.
    auto* e = makeAnswerBox(name, nullptr, QStringLiteral("Work line"));
    e->setMinimumWidth(minimumWidth);
    return e;
}

QPushButton* AnswerForm::makeHelpButton() {
    QPushButton* b = makeButton(QStringLiteral("cmdHelp"), QStringLiteral("?"));
    b->setToolTip(QStringLiteral("Press for help"));
    return b;
}

void AnswerForm::connectButtons() {
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    // Print is connected only when the shape created one; Clear, help and Cancel must already
    // exist when this runs.
    if (cmdPrint) connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void AnswerForm::cmdPrint_Click() { Print::printWindow(this); }

void AnswerForm::cmdHelp_Click() { say(m_messages.help, m_messages.helpStyle); }

void AnswerForm::cmdCancel_Click() { returnToParent(this, m_leaving.parent, m_leaving.unloadBeforeShow); }

void AnswerForm::sayFault(const RuntimeFault& fault) {
    // An empty trap message falls back to the fault's own description, and both use the trap
    // style.
    say(m_messages.trap.isEmpty() ? fault.description() : m_messages.trap, m_messages.trapStyle);
}

void AnswerForm::beginLoad(const QList<QLineEdit*>& boxes) {
    // The load steps, such as hiding the chooser window, run before the boxes and the answer are
    // emptied.
    for (const Step& s : m_leaving.onLoad) doStep(s, this);
    for (QLineEdit* b : boxes) b->clear();
    emptyAnswer();
}
