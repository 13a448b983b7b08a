/*
 * Lets the user build a week file's new name from three boxes (week, month, day), seeded by
 * renameBoxesOf from the current name, while a label shows the name renamedFileName composes from
 * whatever the boxes hold. A box is checked by checkRenameWeek, checkRenameMonth or checkRenameDay
 * when it is left, either through focus loss or Enter on the last box. An accepted box takes the
 * checked text; a refused one shows its message and disables OK until any box is entered again. OK
 * hands the raw texts to renameWeekFile, which does the renaming; on failure its message is shown
 * and the dialog stays open. The static rename runs the dialog modally and gives back the new
 * name, or nothing when it is cancelled.
 */
#include "files/windows/frmReNameFile.h"

#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "files/WeekFileRename.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

namespace {

// File names are bytes; these two helpers convert them to and from what the widgets show, through
// the codec's file-name conversions.
QString text(const std::string& bytes) {
    return fileNameToQString(bytes);
}
std::string bytes(const QString& text) {
    return fileNameFromQString(text);
}

} // namespace

frmReNameFile::frmReNameFile(const fs::path& folder, const std::string& fileName,
                             Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_folder(folder), m_fileName(fileName), m_prompter(prompter) {
    setObjectName("frmReNameFile");
    setWindowTitle("Rename File");

    auto* title = new QLabel("Rename " + text(fileName) + " to");
    title->setObjectName("Label1");
    RenameBoxes start = renameBoxesOf(fileName);
    const std::array<std::string, 3> values = {start.week, start.month, start.day};
    // Maximum lengths of the week, month and day boxes, in the same order as values and headings.
    const std::array<int, 3> widths = {2, 3, 2};
    const std::array<const char*, 3> headings = {"Week No.", "Month", "Day"};

    auto* grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 5);
    // One validator serves all three boxes, owned by the dialog; it allows any run of letters and
    // digits, including none.
    auto* validator = new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9]*"), this);
    for (int i = 0; i < 3; ++i) {
        auto* heading = new QLabel(headings[static_cast<std::size_t>(i)]);
        heading->setObjectName(QString("Label%1").arg(i + 2));
        auto* box = new QLineEdit(text(values[static_cast<std::size_t>(i)]));
        box->setObjectName(QString("Text1_%1").arg(i));
        box->setMaxLength(widths[static_cast<std::size_t>(i)]);
        box->setValidator(validator);
        // The dialog watches each box in eventFilter, for focus changes and the Up, Down and Enter
        // keys.
        box->installEventFilter(this);
        m_boxes[static_cast<std::size_t>(i)] = box;
        grid->addWidget(heading, 1, i);
        grid->addWidget(box, 2, i);
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& t) {
            // A letter typed after the month's first one makes that first one a capital.
            if (i == 1 && t.size() == 2 && t[0].isLetter() && t[0].isLower())
                m_boxes[1]->setText(t[0].toUpper() + t.mid(1));
            // The composed name follows every edit, not only checked text; textEdited fires only
            // on the user's edits, so the setText above does not re-enter this handler.
            showName();
        });
    }
    auto* extHeading = new QLabel("Extension");
    extHeading->setObjectName("Label5");
    auto* ext = new QLabel(".Tvl");
    ext->setObjectName("Label6");
    grid->addWidget(extHeading, 1, 3);
    grid->addWidget(ext, 2, 3);
    auto* newHeading = new QLabel("New Filename");
    newHeading->setObjectName("Label7");
    m_composed = new QLabel;
    m_composed->setObjectName("Label8");
    grid->addWidget(newHeading, 3, 0, 1, 2);
    grid->addWidget(m_composed, 3, 2, 1, 3);

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { ok(); }},
                                 {"Command2", "&Cancel", [this] { reject(); }}});
    // The buttons come back in the order they were listed, so index 0 is OK; leave and eventFilter
    // enable and disable it.
    m_ok = buttons.buttons[0];
    // Cancel takes no focus, so that clicking it does not check the box being left.
    buttons.buttons[1]->setFocusPolicy(Qt::NoFocus);
    grid->addLayout(buttons.layout, 4, 0, 1, 5);
    // Shows the name from the seeded boxes before any key is typed.
    showName();
    m_boxes[0]->setFocus();
    m_boxes[0]->selectAll();
}

void frmReNameFile::showName() {
    RenameBoxes boxes{bytes(m_boxes[0]->text()), bytes(m_boxes[1]->text()),
                      bytes(m_boxes[2]->text())};
    m_composed->setText(text(renamedFileName(boxes)));
}

// Finds which box the event belongs to; events for other objects go to the base class unchanged.
bool frmReNameFile::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 3; ++i) {
        QLineEdit* box = m_boxes[static_cast<std::size_t>(i)];
        if (watched != box) continue;
        if (event->type() == QEvent::FocusIn) {
            // Entering any box lifts a refusal's disabled OK. The select-all is queued so that it
            // runs after the focus event has been handled.
            m_ok->setEnabled(true);
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::FocusOut) {
            leave(i);
        } else if (event->type() == QEvent::KeyPress) {
            int key = static_cast<QKeyEvent*>(event)->key();
            // Return, Enter and Down move to the next box and Up to the previous one. On the day
            // box, Enter checks it and moves to OK if OK is still enabled. Down there, or Up on
            // the week box, does nothing. All four keys are swallowed, so Enter never reaches the
            // dialog's buttons.
            int next = -1;
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down)
                next = i < 2 ? i + 1 : -1;
            if (key == Qt::Key_Up) next = i > 0 ? i - 1 : -1;
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up ||
                key == Qt::Key_Down) {
                if (next >= 0) {
                    m_boxes[static_cast<std::size_t>(next)]->setFocus();
                } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                    leave(i);
                    if (m_ok->isEnabled()) m_ok->setFocus();
                }
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// A box that is left is checked: its kept form replaces the text, a refusal is said and
// disables OK until a box is entered again.
void frmReNameFile::leave(int box) {
    // Skipped while a check is running, because the message box takes focus and raises another
    // FocusOut. Also skipped once the dialog has a result or is no longer shown.
    if (m_checking || result() != 0 || !isVisible()) return;
    m_checking = true;
    QLineEdit* edit = m_boxes[static_cast<std::size_t>(box)];
    std::string typed = bytes(edit->text());
    RenameBoxCheck check = box == 0   ? checkRenameWeek(typed)
                           : box == 1 ? checkRenameMonth(typed)
                                      : checkRenameDay(typed);
    if (check.accepted()) {
        edit->setText(text(check.text));
        showName();
    } else {
        // A refused month is only reported; the week and day boxes also beep.
        if (box != 1) m_prompter.beep();
        m_ok->setEnabled(false);
        m_prompter.message(check.refusal);
    }
    m_checking = false;
}

void frmReNameFile::ok() {
    RenameBoxes boxes{bytes(m_boxes[0]->text()), bytes(m_boxes[1]->text()),
                      bytes(m_boxes[2]->text())};
    // renameWeekFile gets the texts as typed, so a box still being edited is judged there as well.
    RenameResult r = renameWeekFile(m_folder, m_fileName, boxes);
    if (!r.newName) {
        m_prompter.message(r.message, "Rename File", Icon::Exclamation);
        return;
    }
    m_newName = r.newName;
    accept();
}

std::optional<std::string> frmReNameFile::rename(const fs::path& folder,
                                                 const std::string& fileName, Prompter& prompter,
                                                 QWidget* parent) {
    // Built on the stack for one modal run; a close or Cancel gives nothing back.
    frmReNameFile window(folder, fileName, prompter, parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.newName();
}

} // namespace tolvane
