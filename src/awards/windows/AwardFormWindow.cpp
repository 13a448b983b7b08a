/*
 * A dialog for one award application form, men's or women's. It shows the league's answers, the
 * bowler's answers, the average source, the achievements and the print offsets. Every user edit
 * goes straight into m_form. Print, preview and PDF first store changed league answers in the
 * constants and the offsets in the user settings. They then draw m_form's page, either placed onto
 * the association's form or as a plain summary. Exit asks before throwing away changed league
 * answers.
 */
#include "awards/windows/AwardFormWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleValidator>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "awards/windows/AwardFormPrinting.h"
#include "reports/ReportWindowRules.h"
#include "reports/windows/UserReportSettings.h"
#include "session/StoreConstants.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "session/windows/FileDialogs.h"
#include "store/LeagueRecords.h"

namespace tolvane {

namespace {

// Gives keys such as "AwardForms/MenRight", so the men's and women's forms keep separate offsets.
QString offsetKey(AwardFormKind kind, const char* which) {
    return QStringLiteral("AwardForms/%1%2")
        .arg(kind == AwardFormKind::Men ? QStringLiteral("Men") : QStringLiteral("Women"),
             QLatin1String(which));
}

} // namespace

AwardFormWindow::AwardFormWindow(AwardFormKind kind, const char* objectName, const QString& caption,
                                 HelpTopicNo help, League& league, Session& session,
                                 Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_league(league), m_session(session), m_prompter(prompter),
      m_form(kind, league), m_printer(QPrinter::HighResolution) {
    setObjectName(QLatin1String(objectName));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns, 1);

    // The boxes, numbered in the form's order: the league's answers, then the bowler's.
    auto* leagueBox = new QGroupBox(QStringLiteral("League Information"), this);
    leagueBox->setObjectName(QStringLiteral("Frame1"));
    auto* leagueRows = new QFormLayout(leagueBox);
    auto* bowlerBox = new QGroupBox(QStringLiteral("Bowler"), this);
    bowlerBox->setObjectName(QStringLiteral("Frame2"));
    auto* bowlerRows = new QFormLayout(bowlerBox);
    m_bowler = new QComboBox(bowlerBox);
    m_bowler->setObjectName(QStringLiteral("Combo1"));
    // Combo entries follow the candidates' order, which m_form.choose(i) relies on; each entry's
    // data holds the record number.
    for (const FormCandidate& c : m_form.candidates())
        m_bowler->addItem(toQString(c.name), c.recNo);
    bowlerRows->addRow(QStringLiteral("Bowler"), m_bowler);
    int index = 0;
    // The `league` flag of each field decides its column, and its width limits what can be typed.
    for (const FormFieldInfo& f : formFields(kind)) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Text1_%1").arg(index++));
        edit->setMaxLength(f.width);
        edit->setText(toQString(m_form.value(f.field)));
        const FormField field = f.field;
        // textEdited fires only when the user types, so the setText calls in showBowler and
        // showAverage do not feed back into the form.
        connect(edit, &QLineEdit::textEdited, this,
                [this, field](const QString& text) { m_form.setValue(field, fromQString(text)); });
        (f.league ? leagueRows : bowlerRows)->addRow(toQString(f.label), edit);
        // showBowler and showAverage find the edits by field through this map.
        m_edits[field] = edit;
    }
    // Only the women's form asks whether the score was bowled in a league or a tournament.
    if (kind == AwardFormKind::Women) {
        auto* bowledIn = new QHBoxLayout;
        m_inLeague = new QRadioButton(QStringLiteral("League"), leagueBox);
        m_inLeague->setObjectName(QStringLiteral("Option2_0"));
        m_inTournament = new QRadioButton(QStringLiteral("or Tournament"), leagueBox);
        m_inTournament->setObjectName(QStringLiteral("Option2_1"));
        (m_form.bowledInLeague() ? m_inLeague : m_inTournament)->setChecked(true);
        // Only League is connected. The two buttons share a parent, so choosing Tournament
        // unchecks League, and its toggled(false) records the tournament.
        connect(m_inLeague, &QRadioButton::toggled, this,
                [this](bool on) { m_form.setBowledInLeague(on); });
        bowledIn->addWidget(m_inLeague);
        bowledIn->addWidget(m_inTournament);
        leagueRows->addRow(QStringLiteral("Bowled in:"), bowledIn);
    }
    columns->addWidget(leagueBox);
    columns->addWidget(bowlerBox);

    auto* right = new QVBoxLayout;
    auto* averageBox = new QGroupBox(QStringLiteral("[ Average for the Award ]"), this);
    averageBox->setObjectName(QStringLiteral("Frame3"));
    auto* averageLayout = new QVBoxLayout(averageBox);
    const char* sources[] = {"Current Avg This league", "Last seasons final Average",
                             "Highest final avg last season"};
    // Option i becomes AverageSource i, so the labels must follow that enum's order.
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QLatin1String(sources[i]), averageBox);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        connect(option, &QRadioButton::clicked, this, [this, i] {
            m_form.setAverageSource(static_cast<AverageSource>(i));
            showAverage();
        });
        averageLayout->addWidget(option);
        m_average[static_cast<std::size_t>(i)] = option;
    }
    // setChecked does not emit clicked, so this only marks the first option and does not change
    // the form.
    m_average[0]->setChecked(true);
    right->addWidget(averageBox);

    auto* achievementBox = new QGroupBox(QStringLiteral("Achievement"), this);
    achievementBox->setObjectName(QStringLiteral("Frame4"));
    auto* scroll = new QScrollArea(achievementBox);
    auto* list = new QWidget(scroll);
    auto* listLayout = new QVBoxLayout(list);
    // Each achievement gets a box whose position is the index passed to setAchieved.
    for (std::size_t i = 0; i < m_form.achievements().size(); ++i) {
        auto* box = new QCheckBox(toQString(m_form.achievements()[i]), list);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        const int n = static_cast<int>(i);
        // clicked is used instead of toggled, so showBowler's setChecked does not write back into
        // the form.
        connect(box, &QCheckBox::clicked, this, [this, n](bool on) { m_form.setAchieved(n, on); });
        listLayout->addWidget(box);
        m_achievements.push_back(box);
    }
    scroll->setWidget(list);
    (new QVBoxLayout(achievementBox))->addWidget(scroll);
    right->addWidget(achievementBox, 1);

    auto* paperBox = new QGroupBox(QStringLiteral("Printing"), this);
    paperBox->setObjectName(QStringLiteral("Frame5"));
    auto* paper = new QFormLayout(paperBox);
    m_noContinuous = new QCheckBox(QStringLiteral("Turn off legal/continuous paper"), paperBox);
    m_noContinuous->setObjectName(QStringLiteral("Check2"));
    m_noContinuous->setChecked(m_form.noContinuousPaper());
    connect(m_noContinuous, &QCheckBox::toggled, this,
            [this](bool on) { m_form.setNoContinuousPaper(on); });
    paper->addRow(m_noContinuous);
    m_calibrated = new QCheckBox(QStringLiteral("Print onto the association's form"), paperBox);
    m_calibrated->setObjectName(QStringLiteral("Check3"));
    // The box starts unchecked, so page() gives the summary page until the user checks it.
    m_calibrated->setToolTip(QStringLiteral("Unchecked, the answers print on plain paper as a "
                                            "labelled summary."));
    paper->addRow(m_calibrated);
    // The offsets accept -50 to 50 mm with one decimal.
    auto* millimetres = new QDoubleValidator(-50, 50, 1, this);
    m_right = new QLineEdit(paperBox);
    m_right->setObjectName(QStringLiteral("Text2_0"));
    m_right->setValidator(millimetres);
    m_down = new QLineEdit(paperBox);
    m_down->setObjectName(QStringLiteral("Text2_1"));
    m_down->setValidator(millimetres);
    paper->addRow(QStringLiteral("Move right (mm)"), m_right);
    paper->addRow(QStringLiteral("Move down (mm)"), m_down);
    right->addWidget(paperBox);
    columns->addLayout(right);
    // Runs after both offset edits exist, because it fills them in.
    loadOffsets();

    DialogButtonRow buttons = makeDialogButtons(
        this, {{QStringLiteral("Command1"), QStringLiteral("&Print Award Form"),
                [this] { printForm(); }, true},
               {QStringLiteral("Command5"), QStringLiteral("Pre&view"), [this] { preview(); }},
               {QStringLiteral("Command6"), QStringLiteral("Save as P&DF..."),
                [this] {
                    const QString path = fileDialogs().saveFileName(
                        this, QStringLiteral("Save as PDF"), proposedPdfPath(),
                        QStringLiteral("PDF files (*.pdf)"));
                    // An empty path means the save dialog was cancelled.
                    if (!path.isEmpty()) saveAsPdf(path);
                }},
               {QStringLiteral("Command2"), QStringLiteral("Printer &Setup"),
                [this] {
                    QPrintDialog dialog(&m_printer, this);
                    dialog.exec();
                }},
               helpButton(QStringLiteral("Command3"), help),
               {QStringLiteral("Command4"), QStringLiteral("E&xit"), [this] { reject(); }}});
    layout->addLayout(buttons.layout);

    // The saved choice is selected before the signal is connected, so m_form.choose is not called
    // again; showBowler then fills the bowler's fields.
    if (m_form.chosen() >= 0) m_bowler->setCurrentIndex(m_form.chosen());
    connect(m_bowler, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_form.choose(i);
        showBowler();
    });
    showBowler();
}

void AwardFormWindow::showBowler() {
    for (const FormFieldInfo& f : formFields(m_form.kind()))
        if (!f.league) m_edits[f.field]->setText(toQString(m_form.value(f.field)));
    for (std::size_t i = 0; i < m_achievements.size(); ++i)
        m_achievements[i]->setChecked(m_form.achieved(static_cast<int>(i)));
}

void AwardFormWindow::showAverage() {
    // The average and its games depend on the chosen source, so both are shown again.
    m_edits[FormField::Average]->setText(toQString(m_form.value(FormField::Average)));
    m_edits[FormField::AverageGames]->setText(toQString(m_form.value(FormField::AverageGames)));
}

FormPage AwardFormWindow::page() const {
    if (!m_calibrated->isChecked()) return m_form.summaryPage();
    // Text that is empty or not a number converts to 0, so the page is not moved.
    return m_form.calibratedPage(m_right->text().toDouble(), m_down->text().toDouble());
}

// The offsets are saved every time. The constants are stored only when league answers changed.
bool AwardFormWindow::storeLeagueData() {
    saveOffsets();
    if (!m_form.leagueDataChanged()) return true;
    // The changes go into a copy, so m_league changes only through storeConstants.
    LeagueConstants c = m_league.constants;
    m_form.storeLeagueData(c);
    // On failure leagueDataStored is not called, so the answers still count as changed.
    if (!storeConstants(m_league, c, m_prompter)) return false;
    m_form.leagueDataStored(c);
    return true;
}

bool AwardFormWindow::printForm() {
    // The result is ignored; printing goes ahead even if storing failed.
    storeLeagueData();
    // When m_pdfPath is set, Print writes that PDF file instead of using the printer.
    if (!m_pdfPath.isEmpty()) return saveFormPdf(m_pdfPath, page());
    if (!printFormPage(m_printer, page())) {
        m_prompter.message("Printer may be off line or out of paper.", "Printer Error", Icon::Stop);
        return false;
    }
    return true;
}

bool AwardFormWindow::saveAsPdf(const QString& path) {
    storeLeagueData();
    // The name, with native separators, is used only in the messages.
    const std::string name = fileNameFromQString(QDir::toNativeSeparators(path));
    if (!saveFormPdf(path, page())) {
        m_prompter.message("Can't save file " + name);
        return false;
    }
    // The folder is remembered only after a successful save, so the next proposed path starts
    // there.
    rememberPdfFolder(QFileInfo(path).absolutePath());
    m_prompter.message(name + " Saved in PDF format");
    return true;
}

void AwardFormWindow::preview() {
    storeLeagueData();
    // The page is built once. The lambda holds `shown` by reference, which lasts until exec()
    // returns.
    const FormPage shown = page();
    QPrinter printer(QPrinter::HighResolution);
    setFormPaper(printer, shown);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&shown](QPrinter* p) {
        QPainter painter(p);
        paintFormPage(painter, *p, shown);
    });
    dialog.exec();
}

void AwardFormWindow::reject() {
    // The question comes only when league answers changed; any answer but Yes keeps the dialog
    // open.
    if (m_form.leagueDataChanged() &&
        m_prompter.askYesNo(fromQString(windowTitle()), "Do you really wish to abort?",
                            Answer::No) != Answer::Yes)
        return;
    QDialog::reject();
}

QString AwardFormWindow::proposedPdfPath() const {
    // Falls back from the last PDF folder to Documents, then to the home folder, whenever a folder
    // is empty or does not exist.
    QString folder = lastPdfFolder();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    std::string league = TrimName(m_league.constants.LeagueName());
    // With no league name, the league folder's name is used instead.
    if (league.empty()) league = fromQString(pathToQString(m_league.folder.filename()));
    // The bowler's name is added to the title only when a bowler is chosen.
    const std::string who = m_form.chosen() >= 0 ? m_form.value(FormField::BowlerName) : "";
    const std::string title = m_form.title() + (who.empty() ? "" : " " + who);
    return QDir(folder).filePath(toQString(reportPdfName(league, title, m_league.WeekNo)));
}

void AwardFormWindow::loadOffsets() {
    // loadOffsets and saveOffsets use the same user INI file, so the offsets carry over between
    // runs.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Tolvane", "Tolvane");
    m_right->setText(settings.value(offsetKey(m_form.kind(), "Right"), 0).toString());
    m_down->setText(settings.value(offsetKey(m_form.kind(), "Down"), 0).toString());
}

void AwardFormWindow::saveOffsets() const {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Tolvane", "Tolvane");
    // The offsets are stored as numbers; an empty box is stored as 0.
    settings.setValue(offsetKey(m_form.kind(), "Right"), m_right->text().toDouble());
    settings.setValue(offsetKey(m_form.kind(), "Down"), m_down->text().toDouble());
}

} // namespace tolvane
