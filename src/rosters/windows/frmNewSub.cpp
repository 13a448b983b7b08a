/*
 * Collects one person's name parts, phone, average and sex in a row of labelled boxes, shown or
 * hidden to suit the league's settings. ok() checks the entry with newPersonProblem, then hands it
 * to the commit callback, which does the storing; a refused result keeps the window open. In
 * Bowler mode, Cancel and Esc must be confirmed. enterNewSub wires the callback to AddNewSub and
 * returns its result only when the window was accepted.
 */
#include "rosters/windows/frmNewSub.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "rosters/RosterEditModel.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "store/Text.h"

namespace tolvane {

frmNewSub::frmNewSub(const LeagueConstants& c, NewPersonMode mode, const QString& caption,
                     bool showAverage, Prompter& prompter,
                     std::function<RosterResult(const PersonEntry&)> commit, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_prompter(prompter), m_commit(std::move(commit)) {
    setObjectName("frmNewSub");
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(mode == NewPersonMode::Sub ? "Sub's Name" : "Bowler's Name", this);
    heading->setObjectName("Label1");
    auto* prompt = new QLabel(mode == NewPersonMode::Sub ? "Enter the sub's First Name"
                                                         : "Enter the bowler's First Name",
                              this);
    prompt->setObjectName("Label2");
    layout->addWidget(heading);
    layout->addWidget(prompt);

    auto* grid = new QGridLayout;
    int column = 0;
    // Each call puts a label over its box in the next grid column and routes the box's keys
    // through eventFilter. The order of the calls below sets the column order, with the phone box
    // last.
    auto box = [&](const char* name, const char* label, int length) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMaxLength(length);
        edit->installEventFilter(this);
        auto* l = new QLabel(label, this);
        l->setBuddy(edit);
        grid->addWidget(l, 0, column);
        grid->addWidget(edit, 1, column);
        ++column;
        return edit;
    };
    m_first = box("Text2", "First Name", 12);
    m_middle = box("Text3", "MI", 1);
    m_last = box("Text4", "Last Name", 20);
    m_suffix = box("Text5", "Jr, Sr, III", 3);
    m_nick = box("Text6", "Nickname", 10);
    m_avg = box("Text7", "Average", 3);
    m_phone = box("Text1", "Phone Number", 20);
    // Only digits are accepted, and with a maximum length of 3 an average is at most 999. An empty
    // box reads as 0 through toFloat.
    m_avg->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_avg));
    m_nick->setVisible(c.UseNicknames() == 1);
    m_avg->setVisible(showAverage);
    // A label whose buddy box is hidden is hidden too, so the nickname or average caption never
    // stands over nothing.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() && !l->buddy()->isVisibleTo(this)) l->hide();
    layout->addLayout(grid);

    // Sex boxes appear only when the league has both adult men and adult women; otherwise entry()
    // assigns no sexCode.
    m_bothSexes = c.HasAdultMales() != 0 && c.HasAdultFemales() != 0;
    const bool juniors = c.HasJuniorMales() != 0 || c.HasJuniorFemales() != 0;
    auto* sexRow = new QHBoxLayout;
    auto* sexHeading = new QLabel(juniors ? "M  F JM JF" : "Sex", this);
    sexHeading->setObjectName("Label3");
    sexRow->addWidget(sexHeading);
    const char* sexCaptions[] = {"M", "F", "JM", "JF"};
    for (int i = 0; i < 4; ++i) {
        m_sex[i] = new QCheckBox(sexCaptions[i], this);
        m_sex[i]->setObjectName(QString("Check1_%1").arg(i));
        sexRow->addWidget(m_sex[i]);
        // The boxes act like radio buttons that can be unticked: ticking one clears the other
        // three, while unticking leaves none ticked.
        connect(m_sex[i], &QCheckBox::clicked, this, [this, i](bool on) {
            if (!on) return;
            for (int k = 0; k < 4; ++k)
                if (k != i) m_sex[k]->setChecked(false);
        });
        // M and F show whenever both sexes do; JM and JF also need juniors.
        m_sex[i]->setVisible(m_bothSexes && (i < 2 || juniors));
    }
    sexHeading->setVisible(m_bothSexes);
    // M starts ticked, so a sex is chosen unless the user unticks it.
    if (m_bothSexes) m_sex[0]->setChecked(true);
    layout->addLayout(sexRow);

    m_properCase = new QCheckBox("Auto Proper Case", this);
    m_properCase->setObjectName("Check2");
    m_properCase->setChecked(c.AutoProperCase() != 0);
    layout->addWidget(m_properCase);
    for (QLineEdit* name : {m_first, m_middle, m_last, m_suffix, m_nick})
        connect(name, &QLineEdit::textEdited, this, [this, name](const QString& text) {
            if (!m_properCase->isChecked()) return;
            const QString proper = toQString(properCase(fromQString(text)));
            if (proper == text) return;
            const int cursor = name->cursorPosition();
            name->setText(proper);
            name->setCursorPosition(cursor);
        });

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { ok(); }, true},
                                 {"Command2", "&Cancel", [this] { reject(); }}});
    layout->addLayout(buttons.layout);
    m_first->setFocus();
}

PersonEntry frmNewSub::entry() const {
    PersonEntry e;
    e.first = fromQString(m_first->text());
    e.middle = fromQString(m_middle->text());
    e.last = fromQString(m_last->text());
    e.suffix = fromQString(m_suffix->text());
    e.nickname = m_nick->isVisibleTo(this) ? fromQString(m_nick->text()) : std::string();
    e.phone = fromQString(m_phone->text());
    // A hidden average box gives 0, whatever text it holds.
    e.average = m_avg->isVisibleTo(this) ? m_avg->text().toFloat() : 0.0f;
    for (int i = 0; i < 4; ++i)
        if (m_bothSexes && m_sex[i]->isChecked()) e.sexCode = i + 1;
    return e;
}

std::vector<QLineEdit*> frmNewSub::boxes() const {
    std::vector<QLineEdit*> shown;
    for (QLineEdit* box : {m_first, m_middle, m_last, m_suffix, m_nick, m_avg, m_phone})
        if (!box->isHidden()) shown.push_back(box);
    return shown;
}

void frmNewSub::ok() {
    const PersonEntry typed = entry();
    // When a check fails, focus goes to the first name if a sub lacks one, and to the last name
    // otherwise.
    if (std::string why = newPersonProblem(typed, m_mode == NewPersonMode::Bowler); !why.empty()) {
        m_prompter.message(why, "", Icon::Exclamation);
        QLineEdit* box =
            TrimName(typed.first).empty() && m_mode == NewPersonMode::Sub ? m_first : m_last;
        box->setFocus();
        box->selectAll();
        return;
    }
    if (m_commit) {
        RosterResult r = m_commit(entry());
        // A refused result with an empty message shows nothing; focus returns to the first name
        // and the window stays open.
        if (!r) {
            if (!r.message.empty()) m_prompter.message(r.message, r.title, Icon::Exclamation);
            m_first->setFocus();
            return;
        }
        // A success message uses the default icon, and then the window closes.
        if (!r.message.empty()) m_prompter.message(r.message, r.title);
    }
    accept();
}

void frmNewSub::reject() {
    // Sub mode closes at once. Bowler mode asks first, with No as the default, and only Yes
    // closes; Esc goes through this override too.
    if (m_mode == NewPersonMode::Bowler &&
        m_prompter.askYesNo("", "Do you really wish to abort?", Answer::No) != Answer::Yes)
        return;
    QDialog::reject();
}

bool frmNewSub::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            // Down moves to the next focusable widget and Up to the previous one. This walks check
            // boxes and buttons too, not only the name boxes.
            focusNextPrevChild(key == Qt::Key_Down);
            return true;
        }
        // Enter goes on to the next box; only from the last one it is OK.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const std::vector<QLineEdit*> shown = boxes();
            auto at = std::find(shown.begin(), shown.end(), watched);
            // The last shown box, or a box missing from that list, takes OK. With the nickname and
            // average boxes hidden, Enter in Text5 moves to the phone box, and Enter in the phone
            // box is OK.
            if (at == shown.end() || at + 1 == shown.end()) {
                ok();
            } else {
                (*(at + 1))->setFocus(Qt::TabFocusReason);
                (*(at + 1))->selectAll();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<RosterResult> enterNewSub(League& league, AverageEntryMode mode, Prompter& prompter,
                                        QWidget* parent) {
    // The record number is read from a copy, so asking for it leaves the league untouched until
    // the sub is actually added.
    League peek = league;
    const std::optional<int> recNo = peek.newBowlerRecNo();
    const QString caption =
        QString("New Sub Record Number %1").arg(recNo ? QString::number(*recNo) : QString());
    std::optional<RosterResult> result;
    // The average box is shown unless the mode is ZeroBoth.
    frmNewSub window(
        league.constants, NewPersonMode::Sub, caption, mode != AverageEntryMode::ZeroBoth, prompter,
        [&](const PersonEntry& e) {
            RosterResult r = AddNewSub(league, e, mode);
            // Only a successful add is kept, so a refused attempt followed by Cancel returns
            // nothing.
            if (r) result = r;
            return r;
        },
        parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    // Acceptance happens only after the commit succeeds, so result holds that add's outcome.
    return result;
}

} // namespace tolvane
