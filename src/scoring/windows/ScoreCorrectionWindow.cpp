/*
 * Base dialog for the team and bowler score corrections. A subclass supplies the choices and calls
 * fillList; picking one in the combo box makes choose build a ScoreCorrection over the season's
 * week files and hand it to the model. Typing in a cell disables the list, and clicking a cell
 * selects its row unless the correction refuses it. commit writes through a WindowWalk, reads the
 * season again, enables the list again and rebuilds the grid for the same choice. reject asks
 * before it drops an edited row.
 */
#include "scoring/windows/ScoreCorrectionWindow.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "scoring/windows/RecomputeScores.h"
#include "scoring/windows/ScoreCorrectionModel.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

ScoreCorrectionWindow::ScoreCorrectionWindow(League& league, Session& session, Prompter& prompter,
                                             bool team, QWidget* parent)
    : QDialog(parent), m_league(league), m_prompter(prompter), m_session(session),
      m_title(team ? "Update Team Scores" : "Update Bowler Scores"),
      m_season(readSeasonWeeks(league.folder)) {
    setWindowTitle(m_title);
    m_list = new QComboBox(this);
    m_list->setObjectName("Combo1");
    m_list->setPlaceholderText(team ? "Open Menu to Select Team to Update"
                                    : "Open Menu to Select Bowler or Sub to Update");
    m_list->setMinimumWidth(300);
    connect(m_list, &QComboBox::activated, this, &ScoreCorrectionWindow::choose);

    m_model = new ScoreCorrectionModel(this);
    // After the first typed cell the choice is frozen, so the row being corrected cannot be
    // swapped for another person's; commit enables the list again.
    m_model->edited = [this] {
        m_list->setEnabled(false);
        updateOk();
    };
    m_grid = new QTableView(this);
    m_grid->setObjectName("MSFlexGrid1");
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // With CurrentChanged the editor opens as soon as a cell becomes current, so moving into a
    // cell starts typing there.
    m_grid->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    connect(m_grid, &QTableView::clicked, this, &ScoreCorrectionWindow::clicked);

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { commit(); }, true},
                                 {"Command2", "&Cancel", [this] { reject(); }},
                                 helpButton("Command3", HelpTopicNo::UpdateScores)});
    // The first button handed to makeDialogButtons is OK; it stays disabled until the correction
    // reports okEnabled.
    m_ok = buttons.buttons[0];
    m_ok->setEnabled(false);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_list, 0, Qt::AlignLeft);
    m_layout->addWidget(m_grid, 1);
    m_layout->addLayout(buttons.layout);
    resize(900, 520);
}

void ScoreCorrectionWindow::fillList() {
    // The previous choice is matched again by kind and record number, not by position, because the
    // rebuilt list may hold other entries. When nothing matches, the index becomes -1 and the
    // placeholder shows.
    const int chosen = m_list->currentIndex();
    const CorrectionChoice who =
        chosen >= 0 ? m_choices[static_cast<std::size_t>(chosen)] : CorrectionChoice{};
    m_choices = choices();
    m_list->clear();
    int again = -1;
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        m_list->addItem(toQString(m_choices[i].text));
        if (chosen >= 0 && m_choices[i].kind == who.kind && m_choices[i].recNo == who.recNo)
            again = static_cast<int>(i);
    }
    m_list->setCurrentIndex(again);
}

void ScoreCorrectionWindow::choose(int index) {
    if (index < 0 || index >= static_cast<int>(m_choices.size())) return;
    // The model lets go of the old correction before make_unique replaces it, because its reset
    // must not read a destroyed object.
    m_model->setCorrection(nullptr);
    m_correction = std::make_unique<ScoreCorrection>(m_season, m_league.constants,
                                                     m_choices[static_cast<std::size_t>(index)]);
    m_model->setCorrection(m_correction.get());
    const auto& columns = m_correction->columns();
    for (std::size_t c = 0; c < columns.size(); ++c)
        m_grid->setColumnHidden(static_cast<int>(c), !columns[c].shown);
    m_grid->resizeColumnsToContents();
    updateOk();
}

void ScoreCorrectionWindow::clicked(const QModelIndex& index) {
    if (!m_correction || !index.isValid()) return;
    // A refusal with a value stops the click. An empty refusal text refuses without showing a
    // message box.
    if (const auto refused = m_correction->refusal(index.row(), index.column())) {
        if (!refused->empty()) m_prompter.message(*refused, fromQString(m_title));
        return;
    }
    m_correction->select(index.row());
    updateOk();
}

void ScoreCorrectionWindow::updateOk() {
    m_ok->setEnabled(m_correction && m_correction->okEnabled());
}

void ScoreCorrectionWindow::commit() {
    if (!m_correction || !m_correction->okEnabled()) return;
    // A cell still being typed in is taken first.
    m_grid->setCurrentIndex({});
    WindowWalk walk(this, m_title, m_session, m_league.folder, m_prompter);
    const WalkResult result = m_correction->commit(m_league.folder, walk.options());
    // When the walk stopped, report has already told the user why, and the window stays as it was
    // with the same correction.
    if (!walk.report(result, m_prompter)) return;
    // written() only ever turns on: once any file changed it stays true, even when later commits
    // change nothing.
    m_written = m_written || !result.changed.empty();
    // The grid again from the files, ready for the next correction.
    m_season = readSeasonWeeks(m_league.folder);
    // A season that can no longer be read closes the window through QDialog::reject, which skips
    // this class's reject and its abort question.
    if (!m_season.message.empty()) {
        m_prompter.message(m_season.message, fromQString(m_title), Icon::Stop);
        QDialog::reject();
        return;
    }
    m_list->setEnabled(true);
    committed();
    // The subclass hook runs first, and then the grid is rebuilt from the newly read files for the
    // entry still selected.
    choose(m_list->currentIndex());
}

void ScoreCorrectionWindow::reject() {
    // Cancel and Esc only ask when the correction holds an edit; No is the default, and any answer
    // but Yes keeps the window open.
    if (m_correction && m_correction->edited() &&
        m_prompter.askYesNo(AbortUpdateTitle, AbortUpdateQuestion, Answer::No) != Answer::Yes)
        return;
    QDialog::reject();
}

} // namespace tolvane
