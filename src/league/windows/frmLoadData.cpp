#include "league/windows/frmLoadData.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/windows/Codec.h"
#include "shell/windows/HelpWindow.h"
#include "store/LeagueFolder.h"

namespace tolvane {

namespace {
constexpr int HelpTopicLoadData = 4810;
}

frmLoadData::frmLoadData(const Session& session, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_files(listWeekFiles(session.leagueFolderPath())) {
    setObjectName("frmLoadData");
    setWindowTitle("Load Data");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* folder = new QLineEdit(fileNameToQString(session.LeagueFolder));
    folder->setObjectName("Text1");
    folder->setReadOnly(true);
    folder->setFocusPolicy(Qt::NoFocus);

    m_list = new QListWidget;
    m_list->setObjectName("File1");
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (const std::string& f : m_files)
        m_list->addItem(fileNameToQString(f));
    m_list->installEventFilter(this);

    m_selected = new QLabel;
    m_selected->setObjectName("Label1");

    auto* load = new QPushButton("&Load");
    load->setObjectName("Command1");
    load->setDefault(true);
    auto* cancel = new QPushButton("&Cancel");
    cancel->setObjectName("Command2");
    // Renaming needs the Rename File window and previewing needs the standing sheet; both
    // arrive with their own windows.
    auto* rename = new QPushButton("Rename file");
    rename->setObjectName("Command3");
    rename->setEnabled(false);
    rename->setToolTip("Renaming a week file is not available in this version.");
    auto* preview = new QPushButton("&Preview");
    preview->setObjectName("Command4");
    preview->setEnabled(false);
    preview->setToolTip(
        "Previewing a week needs the standing sheet, which is not available in this version.");
    auto* help = new QPushButton("&Help");
    help->setObjectName("Command5");
    help->setAutoDefault(false);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {load, cancel, rename, preview, help})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(folder);
    left->addWidget(m_list);
    left->addWidget(m_selected);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    resize(420, 340);

    connect(load, &QPushButton::clicked, this, &frmLoadData::load);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &frmLoadData::load);
    connect(m_list, &QListWidget::currentRowChanged, this, &frmLoadData::showSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpTopicLoadData); });

    // The latest week is the last name in sorted order.
    if (m_list->count() > 0) m_list->setCurrentRow(m_list->count() - 1);
    m_list->setFocus();
}

int frmLoadData::exec() {
    if (m_files.empty()) {
        m_prompter.message("No Files were found");
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

bool frmLoadData::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            load();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmLoadData::showSelected() {
    QListWidgetItem* item = m_list->currentItem();
    m_selected->setText(item ? item->text().toUpper() : QString());
}

void frmLoadData::load() {
    int row = m_list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_files.size())) return;
    m_chosen = m_files[static_cast<std::size_t>(row)];
    accept();
}

std::optional<std::string> frmLoadData::choose(const Session& session, Prompter& prompter,
                                               QWidget* parent) {
    frmLoadData window(session, prompter, parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.chosen();
}

} // namespace tolvane
