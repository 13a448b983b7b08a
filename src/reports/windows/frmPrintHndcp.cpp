/*
 * Asks for the handicap table's percentage and base, and whether to print the second page. The two
 * boxes are prefilled from the league constants through handicapTableBoxes. options() passes the
 * raw box texts and the check state to handicapTableOptions. choose runs the window modally and
 * reads the options only on OK. An event filter on the three inputs gives Enter and the arrow keys
 * their own movement between them.
 */
#include "reports/windows/frmPrintHndcp.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

frmPrintHndcp::frmPrintHndcp(const LeagueConstants& c, QWidget* parent) : QDialog(parent) {
    setObjectName("frmPrintHndcp");
    setWindowTitle("Print Handicaps");
    const HandicapTableBoxes boxes = handicapTableBoxes(c);
    m_pct = new QLineEdit(toQString(boxes.pct));
    m_pct->setObjectName("Text1");
    // Each box takes at most four characters, enough for values such as ".80" or "200".
    m_pct->setMaxLength(4);
    m_base = new QLineEdit(toQString(boxes.base));
    m_base->setObjectName("Text2");
    m_base->setMaxLength(4);
    m_secondPage = new QCheckBox("Print 2nd Page");
    m_secondPage->setObjectName("Check1");
    auto* pctLabel = new QLabel("Handicap ie .80");
    pctLabel->setBuddy(m_pct);
    auto* baseLabel = new QLabel("Subtracted from ie 200");
    baseLabel->setBuddy(m_base);
    auto* form = new QFormLayout;
    form->addRow(pctLabel, m_pct);
    form->addRow(baseLabel, m_base);
    form->addRow(QString(), m_secondPage);
    // The filter is installed on exactly these three widgets; eventFilter looks up which one it is
    // in the same order.
    for (QWidget* w : {static_cast<QWidget*>(m_pct), static_cast<QWidget*>(m_base),
                       static_cast<QWidget*>(m_secondPage)})
        w->installEventFilter(this);

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { accept(); }, true},
                                 {"Command2", "&Cancel", [this] { reject(); }},
                                 helpButton("Command3", HelpTopicNo::HandicapSheets)});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons.layout);
    // Focus starts on the percentage box with its text selected, so typing replaces it.
    m_pct->setFocus();
    m_pct->selectAll();
}

// Key presses on widgets outside the three inputs, such as the buttons, go on to QDialog. Enter on
// the first two inputs moves to the next one, and Enter on the check box accepts. Up and Down wrap
// around: (at+2)%3 is one step back, so Up on the percentage box goes to the check box, and Down
// on the check box returns to the percentage box. Handled keys are consumed so the widgets never
// see them.
bool frmPrintHndcp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QWidget* order[] = {m_pct, m_base, m_secondPage};
        int at = -1;
        for (int i = 0; i < 3; ++i)
            if (order[i] == watched) at = i;
        if (at >= 0) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (at == 2)
                    accept();
                else
                    order[at + 1]->setFocus();
                return true;
            }
            if (key == Qt::Key_Down || key == Qt::Key_Up) {
                order[(at + (key == Qt::Key_Down ? 1 : 2)) % 3]->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

HandicapTableOptions frmPrintHndcp::options() const {
    // No checking happens here; handicapTableOptions interprets the box texts as typed.
    return handicapTableOptions(fromQString(m_pct->text()), fromQString(m_base->text()),
                                m_secondPage->isChecked());
}

std::optional<HandicapTableOptions> frmPrintHndcp::choose(const LeagueConstants& c,
                                                          QWidget* parent) {
    frmPrintHndcp window(c, parent);
    // The options are read after exec returns, while the window object still exists.
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.options();
}

} // namespace tolvane
