/*
 * A dialog that picks three lanes: the normal starting lane, the ending lane and the next starting
 * lane. Each comes from a list filled by ScheduleEditor::laneItems. A row change is turned into a
 * lane number and passed to the editor. showLanes() then reads all three lanes back from the
 * editor and selects the matching rows. m_filling marks those programmatic selections so the row
 * handlers ignore them rather than calling the editor again. Set to Default Settings asks the
 * editor for its defaults for the team count and redraws the same way.
 */
#include "setup/windows/frmStartingLanes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

namespace {

QListWidget* laneList(QWidget* parent, const char* name, int first, int last) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    for (const std::string& item : ScheduleEditor::laneItems(first, last))
        list->addItem(toQString(item));
    return list;
}

// The row of `lane` in a list of every second lane from `first`; the first row when it is not
// listed.
int rowOf(int lane, int first, int count) {
    // Examples with first 1 and enough rows: lane 7 gives row 3. Lane 8 (odd offset), lane 0
    // (below first) or a row past count all give row 0.
    int row = (lane - first) / 2;
    return lane >= first && (lane - first) % 2 == 0 && row < count ? row : 0;
}

} // namespace

frmStartingLanes::frmStartingLanes(ScheduleEditor& editor, int numTeams, QWidget* parent)
    : QDialog(parent), m_editor(editor), m_numTeams(numTeams) {
    setObjectName("frmStartingLanes");
    setWindowTitle("Set Starting and Split Lanes");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const char* captions[] = {"Starting lane", "Ending Lane", "Next Starting Lane"};
    const char* explanations[] = {
        "The starting lane is the lane your league will normally start on, excluding position "
        "rounds where you may use another starting lane for each of the position rounds",
        "The Ending Lane is the highes lane the first set of teams will bowl on. Click on your "
        "highest lane, if you don't have split lanes",
        "The Next Starting Lane can be where the next set of lanes will pick up after the ending "
        "lane.",
    };
    // The row handlers read row r as lane 1+2r for the start and next lists and 2+2r for the end
    // list, matching rowOf's every-second-lane rows.
    m_start = laneList(this, "List1", 1, 75);
    m_end = laneList(this, "List2", 2, 76);
    m_next = laneList(this, "List3", 1, 75);
    QListWidget* lists[] = {m_start, m_end, m_next};
    for (int i = 0; i < 3; ++i) {
        auto* caption = new QLabel(captions[i], this);
        caption->setObjectName(QString("Label%1").arg(i + 1));
        auto* explanation = new QLabel(explanations[i], this);
        explanation->setObjectName(QString("Label%1").arg(i + 4));
        explanation->setWordWrap(true);
        grid->addWidget(caption, 0, i);
        grid->addWidget(lists[i], 1, i);
        grid->addWidget(explanation, 2, i);
    }
    layout->addLayout(grid);

    connect(m_start, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row of -1 comes with no selection and carries no lane; changes made by showLanes() are
        // skipped through m_filling.
        if (m_filling || row < 0) return;
        // Example: row 3 is lane 7. The start lane is the only choice that also takes the team
        // count.
        m_editor.chooseStartLane(1 + 2 * row, m_numTeams);
        // All three lists are re-selected from the editor, so they show what it kept rather than
        // what was clicked.
        showLanes();
    });
    connect(m_end, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_filling || row < 0) return;
        // Example: row 3 of the even list is lane 8.
        m_editor.chooseEndLane(2 + 2 * row);
        showLanes();
    });
    connect(m_next, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_filling || row < 0) return;
        // Example: row 0 is lane 1.
        m_editor.chooseNextLane(1 + 2 * row);
        showLanes();
    });

    DialogButtonRow buttons = makeDialogButtons(this,
                                                {{"Command1", "&Set to Default Settings",
                                                  [this] {
                                                      // The defaults depend on the team count given to the
                                                      // dialog; the lists are then redrawn from the
                                                      // editor.
                                                      m_editor.defaultLanes(m_numTeams);
                                                      showLanes();
                                                  }},
                                                 {"Command2", "&OK", [this] { accept(); }, true}},
                                                ButtonPlacement::RowCentre);
    layout->addLayout(buttons.layout);
    showLanes();
}

void frmStartingLanes::showLanes() {
    // While m_filling is set, the currentRowChanged handlers return at once, so selecting rows
    // here never writes back to the editor.
    m_filling = true;
    // A lane that has no row in its list selects row 0, while the editor keeps its own value.
    m_start->setCurrentRow(rowOf(m_editor.startLane(), 1, m_start->count()));
    m_end->setCurrentRow(rowOf(m_editor.splitEndLane(), 2, m_end->count()));
    m_next->setCurrentRow(rowOf(m_editor.splitNextLane(), 1, m_next->count()));
    m_filling = false;
}

} // namespace tolvane
