/*
 * Builds the Earned Awards dialog around an EarnedAwardsForm that holds the boxes and numbers as
 * they are edited. Each click or keystroke writes into the form, and the form decides when
 * printing is allowed. Only the after-posting box changes the league at once. The other settings
 * reach the league constants only when a print button runs storeSettings, which then hands off to
 * showEarnedAwards with nicknames off.
 */
#include "awards/windows/frmEarnedAwards.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include "awards/AwardRules.h"
#include "awards/windows/AwardsCommands.h"
#include "session/StoreConstants.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

namespace {

using Form = EarnedAwardsForm;

// The text is read-only and unwrapped in a monospace font, so the rules text keeps its character
// columns. The style hint lets Qt choose another fixed-width font when the named one is missing.
QPlainTextEdit* rulesText(const QString& text, QWidget* parent) {
    auto* box = new QPlainTextEdit(text, parent);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setStyleHint(QFont::Monospace);
    box->setFont(mono);
    return box;
}

} // namespace

frmEarnedAwards::frmEarnedAwards(League& league, Session& session, Prompter& prompter,
                                 NewsReportText newsReport, QWidget* parent)
    : QDialog(parent), m_league(league), m_session(session), m_prompter(prompter),
      m_newsReport(std::move(newsReport)), m_form(league.constants, league.AwardsAfterPosting) {
    setObjectName(QStringLiteral("frmSpecialAward"));
    setWindowTitle(QStringLiteral("Earned Awards"));
    auto* layout = new QVBoxLayout(this);

    auto* boxes = new QGridLayout;
    for (int b = 0; b < Form::BoxCount; ++b) {
        auto* box = new QCheckBox(toQString(Form::boxCaption(static_cast<Form::Box>(b))), this);
        box->setObjectName(QStringLiteral("Check1_%1").arg(b));
        box->setChecked(m_form.checked(static_cast<Form::Box>(b)));
        connect(box, &QCheckBox::clicked, this, [this, b] { boxClicked(b); });
        // The boxes fill the grid column by column, four rows high; for example, box 5 goes to row
        // 1, column 1.
        boxes->addWidget(box, b % 4, b / 4);
        m_boxes[static_cast<std::size_t>(b)] = box;
    }
    // Without the newspaper report in this version its box cannot add it.
    if (!m_newsReport) {
        m_boxes[Form::News]->setEnabled(false);
        m_boxes[Form::News]->setToolTip(
            QStringLiteral("The newspaper report is not available in this version."));
    }
    layout->addLayout(boxes);

    // One validator is shared by every number edit: up to five digits, empty allowed, matching the
    // maximum length set below.
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), this);
    for (int n = 0; n < Form::NumberCount; ++n) {
        auto* edit = new QLineEdit(toQString(m_form.number(static_cast<Form::Number>(n))), this);
        edit->setObjectName(QStringLiteral("Text1_%1").arg(n));
        edit->setMaxLength(5);
        edit->setValidator(digits);
        // textEdited fires only for the user's edits, not for the initial text set here, so the
        // form changes only when the user types.
        connect(edit, &QLineEdit::textEdited, this, [this, n](const QString& text) {
            m_form.setNumber(static_cast<Form::Number>(n), fromQString(text));
        });
        // The edits are created here but placed later: the youth games edit goes on the junior
        // tab, and the rest go on the two special tabs.
        m_numbers[static_cast<std::size_t>(n)] = edit;
    }

    const LeagueConstants& c = league.constants;
    // The senior rules are appended to both the male and the female tab.
    const QString seniors = QStringLiteral("\nSenior bowlers (55 and over):\n") +
                            toQString(awardRulesText(AwardGroup::Senior, c));
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    tabs->addTab(rulesText(toQString(awardRulesText(AwardGroup::Men, c)) + seniors, tabs),
                 QStringLiteral("Pre Set Male Awards"));
    tabs->addTab(rulesText(toQString(awardRulesText(AwardGroup::Women, c)) + seniors, tabs),
                 QStringLiteral("Pre Set Female Awards"));
    auto* youth = new QWidget(tabs);
    auto* youthLayout = new QVBoxLayout(youth);
    youthLayout->addWidget(rulesText(toQString(awardRulesText(AwardGroup::Youth, c)), youth));
    auto* youthGames = new QFormLayout;
    youthGames->addRow(toQString(Form::numberCaption(Form::YabaAfterGames)),
                       m_numbers[Form::YabaAfterGames]);
    youthLayout->addLayout(youthGames);
    tabs->addTab(youth, QStringLiteral("Pre Set Junior Bowler Awards"));
    // Each special tab shows four consecutive numbers from `first`. The Number enum must therefore
    // keep each sex's four thresholds together, starting at MaleHiGame and at FemaleHiGame.
    auto specials = [&](int first, const QString& caption) {
        auto* page = new QWidget(tabs);
        auto* form = new QFormLayout(page);
        for (int n = first; n < first + 4; ++n)
            form->addRow(toQString(Form::numberCaption(static_cast<Form::Number>(n))),
                         m_numbers[static_cast<std::size_t>(n)]);
        form->addRow(new QLabel(QStringLiteral("A threshold of 0 is an award the league does not "
                                               "give."),
                                page));
        tabs->addTab(page, caption);
    };
    specials(Form::MaleHiGame, QStringLiteral("Special Configurable Awards (Male)"));
    specials(Form::FemaleHiGame, QStringLiteral("Special Configurable Awards (Female)"));
    layout->addWidget(tabs, 1);

    DialogButtonRow buttons = makeDialogButtons(
        this, {{QStringLiteral("Command1"), QStringLiteral("Print &Weekly Awards"),
                [this] { printAwards(false); }, true},
               {QStringLiteral("Command2"), QStringLiteral("Print &Yearly Awards"),
                [this] { printAwards(true); }},
               {QStringLiteral("Command3"), QStringLiteral("&Close"), [this] { reject(); }},
               helpButton(QStringLiteral("Command4"), HelpTopicNo::Awards)});
    // buttons[0] and buttons[1] follow the order of the list above, and refreshButtons needs both
    // set before it runs.
    m_weekly = buttons.buttons[0];
    m_yearly = buttons.buttons[1];
    layout->addLayout(buttons.layout);
    refreshButtons();
}

void frmEarnedAwards::boxClicked(int box) {
    const auto b = static_cast<Form::Box>(box);
    // The box's own state after the click is copied into the form, so the form and the box cannot
    // drift apart.
    m_form.setChecked(b, m_boxes[static_cast<std::size_t>(box)]->isChecked());
    // Showing the awards after posting is a setting of the week: it changes the league at once.
    if (b == Form::AfterPosting) {
        // This value is written straight into the league and flagged in the session, unlike the
        // other settings, which wait for a print.
        m_league.AwardsAfterPosting = m_form.awardsAfterPosting();
        m_session.DataChanged = true;
    }
    refreshButtons();
}

void frmEarnedAwards::refreshButtons() {
    // Both print buttons share one rule from the form, given whether a newspaper report exists.
    const bool on = m_form.printEnabled(bool(m_newsReport));
    m_weekly->setEnabled(on);
    m_yearly->setEnabled(on);
}

bool frmEarnedAwards::storeSettings() {
    LeagueConstants c = m_league.constants;
    m_form.storeInto(c);
    // The constants are copied and compared first, so an unchanged form stores nothing and returns
    // true without prompting.
    if (c == m_league.constants) return true;
    return storeConstants(m_league, c, m_prompter);
}

void frmEarnedAwards::printAwards(bool yearly) {
    // The same check covers calls to the public printAwards that do not come from the buttons.
    if (!m_form.printEnabled(bool(m_newsReport))) return;
    // A record that could not be written is told; the report then runs on the settings the
    // league has.
    storeSettings();
    // Nicknames are off for this run whatever the league's setting, unlike the after-posting path.
    showEarnedAwards(m_league, m_session, m_prompter, yearly, false, m_newsReport, this);
}

} // namespace tolvane
