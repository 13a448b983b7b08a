/*
 * Prints a report's plain-text lines straight to a printer, or to a PDF file when a path has been
 * set, in one chosen font and with a number of copies held between 1 and 100. The constructor
 * builds the font label, the copies box with its + and - buttons, and the Set Fonts, Print and
 * Cancel buttons, then starts from bold 10-point Courier New. print hides the dialog and reads the
 * lines once. It then repeats the whole print for as long as it fails and the user answers OK,
 * accepting the dialog on success and rejecting it on cancel.
 */
#include "reports/windows/frmToPrint.h"

#include <QApplication>
#include <QFontDialog>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

#include "reports/ReportDocument.h"
#include "reports/windows/ReportPrinting.h"
#include "reports/windows/RtfTextDocument.h"

namespace tolvane {

frmToPrint::frmToPrint(League& league, Prompter& prompter, const ReportRequest& request,
                       QWidget* parent)
    : QDialog(parent), m_league(league), m_prompter(prompter), m_request(request) {
    // The substitutions go in before the default font below is created.
    installReportFontSubstitutions();
    setObjectName(QStringLiteral("frmToPrint"));
    setWindowTitle(QStringLiteral("Print directly to the printer"));
    auto* grid = new QGridLayout(this);
    m_fontLabel = new QLabel(this);
    m_fontLabel->setObjectName(QStringLiteral("Label1"));
    grid->addWidget(m_fontLabel, 0, 0, 1, 4);
    auto* copiesLabel = new QLabel(QStringLiteral("Copies"), this);
    m_copies = new QLineEdit(QStringLiteral("1"), this);
    m_copies->setObjectName(QStringLiteral("Text1"));
    // The validator limits typing to 1..100 but still lets intermediate text such as an empty box
    // stand, which is why copies() clamps again.
    m_copies->setValidator(new QIntValidator(1, 100, m_copies));
    copiesLabel->setBuddy(m_copies);
    auto* up = new QPushButton(QStringLiteral("+"), this);
    up->setObjectName(QStringLiteral("cmdUp"));
    auto* down = new QPushButton(QStringLiteral("-"), this);
    down->setObjectName(QStringLiteral("cmdDown"));
    grid->addWidget(copiesLabel, 1, 0);
    grid->addWidget(m_copies, 1, 1);
    grid->addWidget(up, 1, 2);
    grid->addWidget(down, 1, 3);
    auto* fonts = new QPushButton(QStringLiteral("Set Fonts"), this);
    fonts->setObjectName(QStringLiteral("Command3"));
    auto* print = new QPushButton(QStringLiteral("Print"), this);
    print->setObjectName(QStringLiteral("Command1"));
    print->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    grid->addWidget(fonts, 2, 0);
    grid->addWidget(print, 2, 2);
    grid->addWidget(cancel, 2, 3);
    connect(up, &QPushButton::clicked, this, &frmToPrint::copiesUp);
    connect(down, &QPushButton::clicked, this, &frmToPrint::copiesDown);
    connect(fonts, &QPushButton::clicked, this, &frmToPrint::setFonts);
    connect(print, &QPushButton::clicked, this, &frmToPrint::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    QFont font(QStringLiteral("Courier New"), 10);
    font.setBold(true);
    font.setStyleHint(QFont::Monospace);
    setPrintFont(font);
}

int frmToPrint::copies() const {
    int n = m_copies->text().toInt();
    // toInt gives 0 for empty or non-numeric text, so an empty box counts as one copy; anything
    // above 100 counts as 100.
    return n < 1 ? 1 : n > 100 ? 100 : n;
}

void frmToPrint::setPrintFont(const QFont& font) {
    m_font = font;
    // QString::arg(double) uses the shortest form, so the label reads like "Courier New 10 Bold",
    // not "10.0".
    QString text = font.family() + QStringLiteral(" %1").arg(font.pointSizeF());
    if (font.bold()) text += QStringLiteral(" Bold");
    if (font.underline()) text += QStringLiteral(" Underline");
    m_fontLabel->setText(text);
}

void frmToPrint::copiesUp() {
    // At the limit the button beeps and leaves the text alone; copiesDown does the same at 1.
    if (copies() >= 100) {
        m_prompter.beep();
        return;
    }
    m_copies->setText(QString::number(copies() + 1));
}

void frmToPrint::copiesDown() {
    if (copies() <= 1) {
        m_prompter.beep();
        return;
    }
    m_copies->setText(QString::number(copies() - 1));
}

void frmToPrint::setFonts() {
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, m_font, this);
    if (ok) setPrintFont(chosen);
}

void frmToPrint::print() {
    // The dialog stays hidden from here on, and either accept or reject below ends it.
    hide();
    std::vector<std::string> lines = reportLinesForPrinting(m_league.folder, m_request.plainText);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (;;) {
        // Each attempt builds a new printer, and a new PDF target when one is set, so a retry does
        // not reuse the state of the printer that failed.
        QPrinter printer(QPrinter::HighResolution);
        if (!m_pdfPath.isEmpty()) makePdfPrinter(printer, m_pdfPath);
        setReportPaper(printer, false);
        if (printTextLines(printer, lines, m_font, copies())) break;
        // The wait cursor is taken off before the question and put back for the retry, so the
        // override cursors stay balanced on every path out of the loop.
        QApplication::restoreOverrideCursor();
        if (m_prompter.askOkCancel("Printer Error", "Printer may be off line or out of paper.",
                                   Icon::Stop) != Answer::Ok) {
            reject();
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QApplication::restoreOverrideCursor();
    accept();
}

} // namespace tolvane
