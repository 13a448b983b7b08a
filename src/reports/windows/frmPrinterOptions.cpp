/*
 * Lets the user pick one of four printer ports, each with an editable queue name and a raw flag,
 * plus a number of copies. The constructor fills every row from the stored PrintQueues. accept
 * stores all four rows and the copies text before closing. choose returns choice(), which
 * describes only the checked row, and returns nothing when the window was cancelled. The copies
 * text lives in the file-level keptCopies, so it survives between windows but only changes on OK.
 */
#include "reports/windows/frmPrinterOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "reports/windows/ReportPrinting.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

namespace {
// The copies box keeps what was typed while the program runs.
QString keptCopies = QStringLiteral("1");
} // namespace

frmPrinterOptions::frmPrinterOptions(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrinterOptions"));
    setWindowTitle(QStringLiteral("Printer Options"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    PrintQueues queues = PrintQueues::load();
    // Installed printer names are offered as list items. The stored queue is then set as the edit
    // text, so it shows even when it is not in that list.
    QStringList printers = QPrinterInfo::availablePrinterNames();
    for (int i = 0; i < 4; ++i) {
        // All four radio buttons share `this` as parent, so Qt treats them as one auto-exclusive
        // group.
        m_ports[i] = new QRadioButton(QStringLiteral("Print on printer lpt%1").arg(i + 1), this);
        m_ports[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        m_queues[i] = new QComboBox(this);
        m_queues[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        m_queues[i]->setEditable(true);
        m_queues[i]->setMinimumWidth(240);
        m_queues[i]->addItems(printers);
        m_queues[i]->setEditText(queues.queues[static_cast<std::size_t>(i)]);
        m_queues[i]->setToolTip(
            QStringLiteral("A printer, or a file: a path ending in .pdf is written as PDF"));
        m_raw[i] = new QCheckBox(QStringLiteral("Raw printer"), this);
        m_raw[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        m_raw[i]->setChecked(queues.raw[static_cast<std::size_t>(i)]);
        m_raw[i]->setToolTip(QStringLiteral(
            "Check only when the printer's queue is set up to take the text as it is"));
        grid->addWidget(m_ports[i], i, 0);
        grid->addWidget(m_queues[i], i, 1);
        grid->addWidget(m_raw[i], i, 2);
    }
    // Starting with the first port checked keeps one port checked at all times, so choice() always
    // finds a row.
    m_ports[0]->setChecked(true);
    layout->addLayout(grid);
    auto* copiesRow = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Number of copies"), this);
    m_copies = new QLineEdit(keptCopies, this);
    m_copies->setObjectName(QStringLiteral("Text1"));
    m_copies->setMaxLength(2);
    m_copies->setMaximumWidth(40);
    // The validator allows 0..99, and choice() raises 0 or an empty box to 1 copy.
    m_copies->setValidator(new QIntValidator(0, 99, m_copies));
    label->setBuddy(m_copies);
    copiesRow->addWidget(label);
    copiesRow->addWidget(m_copies);
    copiesRow->addStretch();
    layout->addLayout(copiesRow);
    DialogButtonRow buttons = makeDialogButtons(
        this, {{QStringLiteral("Command1"), QStringLiteral("OK"), [this] { accept(); }, true},
               {QStringLiteral("Command2"), QStringLiteral("Cancel"), [this] { reject(); }}});
    layout->addLayout(buttons.layout);
}

// Takes the index of the checked port, then that row's queue text, trimmed, and its raw flag.
// Copies come from toInt, which gives 0 for an empty box, so "" becomes 1 and "3" stays 3.
PortChoice frmPrinterOptions::choice() const {
    PortChoice c;
    for (int i = 0; i < 4; ++i)
        if (m_ports[i]->isChecked()) c.port = i;
    c.queue = m_queues[c.port]->currentText().trimmed();
    c.raw = m_raw[c.port]->isChecked();
    int copies = m_copies->text().toInt();
    c.copies = copies < 1 ? 1 : copies;
    return c;
}

// The copies text and every row's queue and raw flag are stored before the window closes; Cancel
// stores none of them.
void frmPrinterOptions::accept() {
    keptCopies = m_copies->text();
    PrintQueues queues;
    for (int i = 0; i < 4; ++i) {
        queues.queues[static_cast<std::size_t>(i)] = m_queues[i]->currentText().trimmed();
        queues.raw[static_cast<std::size_t>(i)] = m_raw[i]->isChecked();
    }
    queues.save();
    QDialog::accept();
}

std::optional<PortChoice> frmPrinterOptions::choose(QWidget* parent) {
    frmPrinterOptions window(parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.choice();
}

} // namespace tolvane
