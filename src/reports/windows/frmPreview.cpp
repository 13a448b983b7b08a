/*
 * Shows week sheets as read-only rich text, in a window that can load other weeks of the same
 * league. The constructor builds the menu and a view that does not wrap lines. showRtf parses RTF
 * into that view, and showSheet feeds it a RichSheet's RTF. allowOpen hands over the session,
 * prompter and constants source that openWeek needs, and only then enables Open. previewWeekFile
 * builds the sheet first and opens the modal window only when the week could be read.
 */
#include "reports/windows/frmPreview.h"

#include <QAction>
#include <QMenuBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "league/windows/frmLoadData.h"
#include "reports/ReportDocument.h"
#include "reports/Rtf.h"
#include "reports/WeekPreview.h"
#include "reports/windows/RtfTextDocument.h"
#include "session/windows/Codec.h"

namespace tolvane {

// Qt::Window gives the dialog its own frame, so it can stand beside other windows.
frmPreview::frmPreview(QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName("frmPreview");
    setWindowTitle("Preview");
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar;
    QMenu* files = bar->addMenu("&Files");
    files->setObjectName("mnuFiles");
    m_open = files->addAction("&Open");
    m_open->setObjectName("mnuOpen");
    // Stays disabled until allowOpen supplies what openWeek needs.
    m_open->setEnabled(false);
    m_open->setToolTip("not available in this version");
    connect(m_open, &QAction::triggered, this, &frmPreview::openWeek);
    QAction* exit = files->addAction("E&xit");
    exit->setObjectName("mnuExit");
    connect(exit, &QAction::triggered, this, &QWidget::close);
    layout->setMenuBar(bar);
    m_view = new QTextEdit;
    m_view->setObjectName("RichTextBox1");
    m_view->setReadOnly(true);
    m_view->setLineWrapMode(QTextEdit::NoWrap);
    // The font substitutions are put in place before any sheet is converted into the view.
    installReportFontSubstitutions();
    layout->addWidget(m_view);
    resize(760, 600);
}

void frmPreview::showSheet(const RichSheet& sheet) {
    showRtf(sheet.rtf());
}

void frmPreview::showRtf(const std::string& rtf) {
    // The view is cleared first, so RTF that fails to parse leaves it empty rather than showing
    // the previous sheet.
    m_view->clear();
    if (std::optional<RtfDocument> doc = readRtf(rtf)) {
        // The blank lines a printed sheet starts with only push the sheet down the window.
        dropLeadingEmptyParagraphs(*doc);
        rtfToDocument(*doc, *m_view->document());
    }
}

QString frmPreview::text() const {
    return m_view->toPlainText();
}

void frmPreview::allowOpen(const Session& session, Prompter& prompter,
                           std::function<LeagueConstants()> constants) {
    m_session = &session;
    m_prompter = &prompter;
    m_constants = std::move(constants);
    m_open->setEnabled(true);
    m_open->setToolTip(QString());
}

void frmPreview::openWeek() {
    // Does nothing until allowOpen has been called with a non-empty constants function.
    if (!m_session || !m_prompter || !m_constants) return;
    const std::optional<std::string> file = frmLoadData::choose(*m_session, *m_prompter, this);
    if (!file) return;
    // The constants are fetched at this moment, so changes made since allowOpen are used.
    const WeekPreview week = previewWeek(m_session->leagueFolderPath(), *file, m_constants());
    // On a failure the message is shown, and the title and the sheet already shown are kept.
    if (!week.ok()) {
        m_prompter->message(week.message, "Preview", Icon::Exclamation);
        return;
    }
    setWindowTitle("Preview " + fileNameToQString(*file));
    showRtf(week.rtf);
}

void previewWeekFile(const Session& session, const LeagueConstants& constants, Prompter& prompter,
                     const std::string& fileName, QWidget* parent) {
    const WeekPreview week = previewWeek(session.leagueFolderPath(), fileName, constants);
    if (!week.ok()) {
        prompter.message(week.message, "Preview", Icon::Exclamation);
        return;
    }
    frmPreview window(parent);
    window.setWindowTitle("Preview " + fileNameToQString(fileName));
    window.showRtf(week.rtf);
    // The lambda captures a copy of the constants, so the window's Open does not depend on the
    // caller's reference staying alive.
    window.allowOpen(session, prompter, [constants] { return constants; });
    window.exec();
}

} // namespace tolvane
