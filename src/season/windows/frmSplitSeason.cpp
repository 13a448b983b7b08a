/*
 * Runs the Split Season window: fourteen check boxes grouped into five frames over a preview of
 * the standing sheet. The Boxes table gives each SplitBox its caption and frame, and m_boxes is
 * indexed by SplitBox. Every click goes to m_split (a SplitSeason built from the league). The
 * window then redraws every box from m_split's state and rebuilds the preview. The league is
 * changed only when OK calls m_split.commit.
 */
#include "season/windows/frmSplitSeason.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

#include "reports/ReportDocument.h"
#include "reports/Rtf.h"
#include "reports/windows/RtfTextDocument.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

namespace {

// One row of the layout table: which option, its caption, and which of the five frames holds it.
struct BoxPlace {
    SplitBox box;
    const char* caption;
    int frame; // 0..4
};

// The table is in SplitBox order, so Check1 to Check14 follow that order too.
constexpr BoxPlace Boxes[SplitBoxCount] = {
    {SplitBox::PrintCurrent, "Print current wins", 0},
    {SplitBox::SortCurrent, "Sort on current wins", 0},
    {SplitBox::ZeroWeekly, "Zero every weekly", 0},
    {SplitBox::ZeroCurrent, "Zero current won/lost", 0},
    {SplitBox::PrintSeason, "Print season wins", 1},
    {SplitBox::SortSeason, "Sort on season wins", 1},
    {SplitBox::FreezeSeason, "Freeze this column", 1},
    {SplitBox::ZeroSeason, "Zero season won/lost", 1},
    {SplitBox::ZeroPins, "Zero pins games and averages (On team standings)", 2},
    {SplitBox::ZeroTeamHighs, "Zero high games (On team standings)", 2},
    {SplitBox::ZeroTeamTable, "Zero high games (For teams only)", 3},
    {SplitBox::ZeroBowlerTable, "Zero yearly high games (For bowlers only)", 3},
    {SplitBox::ZeroPoints, "Zero bowler's individual  wins and losses (Points)", 3},
    {SplitBox::SortPercent, "Sort on percentages", 4},
};

// Captions of the five frames, indexed by the frame numbers used in Boxes.
constexpr const char* Frames[] = {"[ Won Lost ]", "[ Won Lost ]",
                                  "[ Zero Pins Games, and Averages ]", "[ High Games ]",
                                  "[ Percentages ]"};

} // namespace

frmSplitSeason::frmSplitSeason(League& league, Session& session, Prompter& prompter,
                               QWidget* parent)
    : QDialog(parent), m_league(league), m_session(session), m_prompter(prompter), m_split(league) {
    setObjectName("frmSplitSeason");
    setWindowTitle(toQString(SplitSeasonTitle));
    installReportFontSubstitutions();

    auto* frames = new QGridLayout;
    std::array<QVBoxLayout*, 5> frameLayouts{};
    for (int f = 0; f < 5; ++f) {
        auto* group = new QGroupBox(Frames[f], this);
        group->setObjectName(QString("Frame%1").arg(f + 1));
        frameLayouts[static_cast<std::size_t>(f)] = new QVBoxLayout(group);
        // The frames fill a three-column grid: frames 0 to 2 take row 0, frames 3 and 4 take row 1
        // (f 4 gives row 1, column 1).
        frames->addWidget(group, f / 3, f % 3);
    }
    for (int i = 0; i < SplitBoxCount; ++i) {
        const BoxPlace& place = Boxes[i];
        auto* box = new QCheckBox(place.caption, this);
        box->setObjectName(QString("Check%1").arg(i + 1));
        frameLayouts[static_cast<std::size_t>(place.frame)]->addWidget(box);
        connect(box, &QCheckBox::clicked, this,
                [this, which = place.box](bool on) { clicked(which, on); });
        // Storing by place.box rather than by table position lets showBoxes look a box up by its
        // SplitBox value.
        m_boxes[static_cast<std::size_t>(place.box)] = box;
    }
    for (QVBoxLayout* l : frameLayouts)
        l->addStretch(1);

    m_preview = new QTextEdit(this);
    m_preview->setObjectName("RichTextBox1");
    m_preview->setReadOnly(true);
    m_preview->setLineWrapMode(QTextEdit::NoWrap);

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK",
                                  [this] {
                                      // Commit gives the league the split and updates the
                                      // session's changed flag before the window closes as
                                      // accepted.
                                      m_split.commit(m_league, m_session.DataChanged);
                                      accept();
                                  },
                                  true},
                                 {"Command2", "&Cancel", [this] { reject(); }},
                                 helpButton("Command3", HelpTopicNo::SplitSeason)});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons.layout);
    layout->addWidget(m_preview, 1);
    resize(900, 820);
    showBoxes();
    refreshSheets();
}

void frmSplitSeason::clicked(SplitBox box, bool on) {
    // m_split decides the result of the click and may turn other boxes on, off or disabled. So
    // every box is redrawn from its state rather than trusting the clicked one.
    const std::string said = m_split.set(box, on);
    showBoxes();
    if (!said.empty()) m_prompter.message(said, SplitSeasonTitle);
    refreshSheets();
}

void frmSplitSeason::showBoxes() {
    for (int i = 0; i < SplitBoxCount; ++i) {
        const auto box = static_cast<SplitBox>(i);
        QCheckBox* check = m_boxes[static_cast<std::size_t>(i)];
        // The blocker keeps the box quiet while its state is set from the model.
        const QSignalBlocker quiet(check);
        check->setChecked(m_split.boxes()[box]);
        check->setEnabled(m_split.enabled(box));
    }
}

void frmSplitSeason::refreshSheets() {
    m_preview->clear();
    std::optional<RtfDocument> doc = readRtf(m_split.previewSheet().rtf());
    // If the preview text cannot be read as RTF, the preview stays empty after the clear above.
    if (!doc) return;
    dropLeadingEmptyParagraphs(*doc);
    rtfToDocument(*doc, *m_preview->document());
}

bool splitSeasonWindow(League& league, Session& session, Prompter& prompter, QWidget* parent) {
    frmSplitSeason window(league, session, prompter, parent);
    return window.exec() == QDialog::Accepted;
}

} // namespace tolvane
