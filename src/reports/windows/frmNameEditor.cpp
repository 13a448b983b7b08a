#include "reports/windows/frmNameEditor.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "reports/ReportViewer.h"
#include "shell/windows/Codec.h"
#include "store/LeagueRecords.h"
#include "store/Text.h"

namespace tolvane {

namespace {
constexpr std::size_t EditorPathWidth = 60;
}

frmNameEditor::frmNameEditor(League& league, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_league(league), m_prompter(prompter) {
    setObjectName(QStringLiteral("frmNameEditor"));
    setWindowTitle(QStringLiteral("Change Editors"));
    auto* layout = new QVBoxLayout(this);
    const char* captions[] = {"&Report window of Tolvane", "Print &directly to the printer",
                              "The program the desktop &opens reports with", "&Another program:"};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        m_choices[i] = new QRadioButton(toQString(captions[i]), this);
        m_choices[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        grid->addWidget(m_choices[i], i, 0, 1, i == 3 ? 1 : 3);
    }
    m_program = new QLineEdit(this);
    m_program->setObjectName(QStringLiteral("Text1"));
    m_browse = new QPushButton(QStringLiteral("&Browse..."), this);
    m_browse->setObjectName(QStringLiteral("Command3"));
    grid->addWidget(m_program, 3, 1);
    grid->addWidget(m_browse, 3, 2);
    layout->addLayout(grid);
    m_always = new QCheckBox(QStringLiteral("Always show this form"), this);
    m_always->setObjectName(QStringLiteral("Check1"));
    layout->addWidget(m_always);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Command1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Command2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &frmNameEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_browse, &QPushButton::clicked, this, &frmNameEditor::browse);
    connect(m_program, &QLineEdit::textEdited, this, [this] { m_choices[3]->setChecked(true); });
    layout->addWidget(buttons);

    const LeagueConstants& c = m_league.constants;
    std::string path = TrimName(c.EditorPath());
    switch (chooseViewer(path, false)) {
    case ReportViewer::ReportWindow:
        m_choices[0]->setChecked(true);
        break;
    case ReportViewer::DirectPrint:
        m_choices[1]->setChecked(true);
        break;
    case ReportViewer::Associated:
        m_choices[2]->setChecked(true);
        break;
    case ReportViewer::ExternalEditor:
        m_choices[3]->setChecked(true);
        m_program->setText(toQString(path));
        break;
    }
    m_always->setChecked(c.EditorChoiceAlways() == 1.0f);
}

std::string frmNameEditor::editorPath() const {
    if (m_choices[1]->isChecked()) return "TO PRINT";
    if (m_choices[2]->isChecked()) return "ASSOCIAT";
    if (m_choices[3]->isChecked()) return fromQString(m_program->text().trimmed());
    return "RICHEDIT";
}

void frmNameEditor::browse() {
    QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Choose the editor program"),
                                                QStringLiteral("/usr/bin"));
    if (path.isEmpty()) return;
    m_program->setText(path);
    m_choices[3]->setChecked(true);
}

void frmNameEditor::accept() {
    std::string path = editorPath();
    if (path.empty()) {
        m_prompter.message("Type or browse for the editor program first.");
        return;
    }
    if (path.size() > EditorPathWidth) {
        // A longer path would be cut when it is stored and then name a program that is not there.
        m_prompter.message("The editor program's path can be at most 60 characters long.");
        return;
    }
    LeagueConstants& c = m_league.constants;
    c.setEditorPath(path);
    c.setEditorChoiceAlways(m_always->isChecked() ? 1.0f : 0.0f);
    std::string error = WriteConstants(m_league.folder, c);
    if (!error.empty()) m_prompter.message("Can't save file Constant.Tvk: " + error);
    QDialog::accept();
}

} // namespace tolvane
