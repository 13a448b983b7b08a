#include "files/windows/frmWeekPreview.h"

#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/WeekPreview.h"
#include "shell/windows/Codec.h"

namespace tolvane {

frmWeekPreview::frmWeekPreview(const std::string& fileName, const std::string& text,
                               QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmWeekPreview");
    setWindowTitle("Preview " + fileNameToQString(fileName));
    auto* view = new QPlainTextEdit(toQString(text));
    view->setObjectName("Text1");
    view->setReadOnly(true);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* close = new QPushButton("&Close");
    close->setObjectName("Command1");
    close->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(560, 600);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void previewWeekWindow(Shell& shell, const std::string& fileName, QWidget* parent) {
    WeekPreview preview = previewWeek(shell.league.folder, fileName, shell.league.constants);
    if (!preview.ok()) {
        shell.prompter.message(preview.message, "Preview", Icon::Exclamation);
        return;
    }
    frmWeekPreview window(fileName, preview.text, parent);
    window.exec();
}

} // namespace tolvane
