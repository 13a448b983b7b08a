/*
 * Lets the user choose a kind of score sheet, its print options, the date, row counts and a
 * comment, and returns them as a filled ScoreSheetForm. The widgets write each change into m_form
 * through their signals, and showForm copies the form's state back onto the widgets: checked,
 * enabled and visible flags, texts and labels. The number fields are checked when they lose focus
 * and again in ok. choose runs the dialog modally and returns a copy of the form only when it is
 * accepted.
 */
#include "reports/windows/frmScoreSheet.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

namespace {

// Indexed by the option number that chooseOption receives. Index 4 is the kind for which ok offers
// the font dialog.
constexpr const char* OptionCaptions[6] = {
    "Pre printed score sheets B",       "Pre printed full sheet",
    "Plain paper graphic score sheets", "Plain paper score sheets, text",
    "Pre printed score sheets A",       "Card stock score sheets"};

struct BoxText {
    const char* caption;
    const char* help;
};
// Sized by ScoreSheetForm::BoxCount and kept in box order, so entry i labels the check box whose
// state is m_form.box(i).
constexpr BoxText BoxTexts[ScoreSheetForm::BoxCount] = {
    {"Print bowlers handicap", "Prints the bowler's handicap next to their name"},
    {"Print bowlers Average", "Prints the bowler's average next to their name"},
    {"Print team handicaps", "Prints the team handicap on the score sheet"},
    {"Total bowlers averages", "Totals the bowler's average under the last bowler's average"},
    {"Total bowlers handicaps", "Totals the bowlers handicap under the last bowler's handicap"},
    {"Don't print bowler's name", "Removes the bower's names from the score sheets"},
    {"Send directly to printer ",
     "Sends the score sheets directly to the printer bypassing the editor"},
    {"Use Nicknames", "Replaces the bowler's real names with their nickname"},
    {"Add team handicap box on", "Inserts a handicap box on the plain paper score sheet"},
    {"Print Points on Score sheets", "Prints the bowler's points won next to their names"},
    {"Add extra line for subs", "Adds an extra line after the bowlers to allow for a sub"},
    {"Place hndcp in handicap box", "Prints the total handicap in the handicap box"}};

// The same text serves as the tooltip and as the status bar message.
void setHelp(QWidget* w, const char* help) {
    w->setToolTip(help);
    w->setStatusTip(help);
}

} // namespace

frmScoreSheet::frmScoreSheet(const WeekState& week, const LeagueConstants& c,
                             const ScoreSheetWeek& coming, std::string comment, Prompter& prompter,
                             QWidget* parent)
    : QDialog(parent), m_form(week, c, coming.date, std::move(comment)), m_prompter(prompter) {
    setObjectName("frmScoreSheet");
    setWindowTitle("Print Score Sheets");

    auto* kinds = new QGroupBox("Type of Score Sheets");
    kinds->setObjectName("Frame1");
    auto* kindLayout = new QVBoxLayout(kinds);
    // Choosing a kind calls showForm after chooseOption because the kind decides which boxes,
    // fields and labels are shown and enabled.
    for (int i = 0; i < 6; ++i) {
        auto* option = new QRadioButton(OptionCaptions[i]);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        connect(option, &QRadioButton::clicked, this, [this, i] {
            m_form.chooseOption(i);
            showForm();
        });
        kindLayout->addWidget(option);
        m_options[static_cast<std::size_t>(i)] = option;
    }

    auto* boxes = new QVBoxLayout;
    for (int i = 0; i < ScoreSheetForm::BoxCount; ++i) {
        auto* box = new QCheckBox(BoxTexts[i].caption);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        setHelp(box, BoxTexts[i].help);
        // A check box changes only its own entry in the form, and the window is not refreshed
        // afterwards.
        connect(box, &QCheckBox::clicked, this, [this, i](bool on) { m_form.setChecked(i, on); });
        boxes->addWidget(box);
        m_boxes[static_cast<std::size_t>(i)] = box;
    }
    m_plainPaper = new QLabel("plain paper score sheets");
    m_plainPaper->setObjectName("Label3");
    boxes->addWidget(m_plainPaper);
    m_selective = new QCheckBox("Selectivly print score sheets");
    m_selective->setObjectName("Check2");
    setHelp(m_selective, "Allows you to selectivly print one or more score sheets");
    m_fonts = new QCheckBox("Change printer fonts");
    m_fonts->setObjectName("Check3");
    setHelp(m_fonts,
            "Allows you to change the font and the font size for the pre printed score sheets");
    boxes->addWidget(m_selective);
    boxes->addWidget(m_fonts);

    m_date = new QLineEdit(toQString(m_form.date));
    m_date->setObjectName("MaskEdBox1");
    // The mask allows only digits in the three groups and keeps the two dashes fixed.
    m_date->setInputMask("99-99-9999");
    auto* dateLabel = new QLabel("Date for printout");
    dateLabel->setBuddy(m_date);
    m_rows = new QLineEdit;
    m_rows->setObjectName("Text1");
    // Whole numbers from -99 to 99 are accepted here, while the extra lines field below takes 0 to
    // 99.
    m_rows->setValidator(new QIntValidator(-99, 99, m_rows));
    m_extra = new QLineEdit;
    m_extra->setObjectName("Text2");
    m_extra->setValidator(new QIntValidator(0, 99, m_extra));
    m_label1 = new QLabel;
    m_label1->setObjectName("Label1");
    m_label2 = new QLabel;
    m_label2->setObjectName("Label2");
    // The filter lets these three fields be checked on focus-out and gives them their own Enter
    // and arrow key handling.
    for (QLineEdit* box : {m_date, m_rows, m_extra})
        box->installEventFilter(this);
    // textEdited fires only on user typing, not on setText, so showForm and the focus-out rewrites
    // do not feed back into the form.
    connect(m_rows, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_form.bowlerRowsText = fromQString(t); });
    connect(m_extra, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_form.extraLinesText = fromQString(t); });
    connect(m_date, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_form.date = fromQString(t); });

    m_commentLabel = new QLabel("Comments");
    // Carriage returns are removed for display, so after any edit the form's comment holds only
    // the editor's line ends.
    m_comment = new QPlainTextEdit(toQString(m_form.comment).remove(QLatin1Char('\r')));
    m_comment->setObjectName("Text3");
    m_commentLabel->setBuddy(m_comment);
    connect(m_comment, &QPlainTextEdit::textChanged, this,
            [this] { m_form.comment = fromQString(m_comment->toPlainText()); });

    // Clear Comment empties the editor, and its textChanged signal then empties m_form.comment
    // too.
    DialogButtonRow buttons =
        makeDialogButtons(this,
                          {{"Command1", "OK", [this] { ok(); }, true},
                           {"Command2", "&Cancel", [this] { reject(); }},
                           {"Command4", "Clear Comment Field", [this] { m_comment->clear(); }},
                           helpButton("Command3", HelpTopicNo::ScoreSheets)},
                          ButtonPlacement::Column);
    // These indexes follow the order of the button list above: 0 is OK and 2 is Clear Comment.
    m_okButton = buttons.buttons[0];
    m_clearComment = buttons.buttons[2];

    auto* right = new QGridLayout;
    right->addWidget(dateLabel, 0, 0);
    right->addWidget(m_date, 0, 1);
    right->addWidget(m_label1, 1, 0, 1, 2);
    right->addWidget(m_label2, 2, 0);
    right->addWidget(m_rows, 2, 1);
    right->addWidget(m_extra, 3, 1);
    right->addWidget(m_commentLabel, 4, 0, 1, 2);
    right->addWidget(m_comment, 5, 0, 1, 2);
    auto* top = new QHBoxLayout;
    top->addWidget(kinds);
    top->addLayout(boxes);
    top->addLayout(right, 1);
    top->addLayout(buttons.layout);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The widgets are shown once in the form's starting state before the dialog opens.
    showForm();
}

void frmScoreSheet::showForm() {
    m_options[static_cast<std::size_t>(m_form.option())]->setChecked(true);
    for (int i = 0; i < ScoreSheetForm::BoxCount; ++i) {
        const ScoreSheetForm::BoxState& s = m_form.box(i);
        QCheckBox* box = m_boxes[static_cast<std::size_t>(i)];
        box->setChecked(s.checked);
        box->setEnabled(s.enabled);
        box->setVisible(s.visible);
    }
    // The visibility of these two boxes and of the label depends on plainPaperVisible, which
    // overrides what the loop set from their own BoxState.
    m_boxes[ScoreSheetForm::TeamHdcpBox]->setVisible(m_form.plainPaperVisible());
    m_boxes[ScoreSheetForm::SubLine]->setVisible(m_form.plainPaperVisible());
    m_plainPaper->setVisible(m_form.plainPaperVisible());
    m_fonts->setVisible(m_form.fontsVisible());
    m_rows->setVisible(m_form.bowlerRowsVisible());
    // The texts are rewritten from the form, which may have corrected them after leaveBowlerRows
    // or leaveExtraLines.
    m_rows->setText(toQString(m_form.bowlerRowsText));
    m_extra->setVisible(m_form.extraLinesVisible());
    m_extra->setText(toQString(m_form.extraLinesText));
    m_label1->setText(toQString(m_form.label1()));
    m_label2->setText(toQString(m_form.label2()));
    m_comment->setVisible(m_form.commentVisible());
    m_commentLabel->setVisible(m_form.commentVisible());
}

bool frmScoreSheet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == m_rows) {
            // Leaving the bowler rows field lets the form check the value, possibly prompting the
            // user, and the field then shows the value the form kept.
            m_form.leaveBowlerRows(m_prompter);
            m_rows->setText(toQString(m_form.bowlerRowsText));
        } else if (watched == m_extra) {
            m_form.leaveExtraLines();
            m_extra->setText(toQString(m_form.extraLinesText));
        }
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The number of bowlers goes on to OK; the other boxes to the next field.
            if (watched == m_rows)
                m_okButton->setFocus();
            else
                focusNextChild();
            // Returning true consumes Enter, so the dialog's buttons never receive it from these
            // fields.
            return true;
        }
        // In the date field, Down moves to the next field and Up to the previous one, instead of
        // acting on the mask.
        if (watched == m_date && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            if (key == Qt::Key_Down)
                focusNextChild();
            else
                focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmScoreSheet::ok() {
    // The checks are run again so that a value typed without leaving its field is still checked.
    // The bowler rows are checked only while that field is shown.
    if (m_rows->isVisible()) m_form.leaveBowlerRows(m_prompter);
    m_form.leaveExtraLines();
    m_form.selective = m_selective->isChecked();
    // A hidden fonts box counts as unchecked, even if it was ticked before it was hidden.
    m_form.changeFonts = m_fonts->isVisible() && m_fonts->isChecked();
    // The font dialog opens on Arial at the form's current size and bold setting.
    if (m_form.option() == 4 && m_form.changeFonts) {
        QFont initial(QStringLiteral("Arial"), m_form.fontSize());
        initial.setBold(m_form.fontBold());
        bool chosen = false;
        const QFont font = QFontDialog::getFont(&chosen, initial, this, "Change printer fonts");
        // Cancelling the font dialog cancels the whole score sheet dialog.
        if (!chosen) {
            reject();
            return;
        }
        // pointSize is -1 when the chosen font is sized in pixels, and in that case the form keeps
        // its previous size.
        m_form.setFont(font.pointSize() > 0 ? font.pointSize() : m_form.fontSize(), font.bold());
    }
    accept();
}

// Returns a copy of the form only on acceptance. Cancel, closing the window or a cancelled font
// dialog all give nullopt.
std::optional<ScoreSheetForm> frmScoreSheet::choose(const WeekState& week, const LeagueConstants& c,
                                                    const ScoreSheetWeek& coming,
                                                    std::string comment, Prompter& prompter,
                                                    QWidget* parent) {
    frmScoreSheet window(week, c, coming, std::move(comment), prompter, parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.m_form;
}

} // namespace tolvane
